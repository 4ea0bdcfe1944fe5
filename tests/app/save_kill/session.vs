# The session the save-kill test runs (save_kill_test.cpp beside it): the game writes its
# keys through the save store while it is killed at random moments. Until the wallet
# writes "money" itself, this stand-in saves the balances a session of earning and
# spending would show (arena pay 1 to 4, rewarded videos 300 to 399, skins bought), with
# the shop's keys among them. Swap it for a session that earns and spends through the
# game; keep `trace-saves` first, so the test sees every balance before it is written.
trace-saves
save text money 3
frames 1
save text money 340
frames 1
save text money 343
frames 1
save text money 93
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 97
frames 1
save text money 100
frames 1
save text money 104
frames 1
save text money 105
frames 1
save text money 107
frames 1
save text money 109
frames 1
save text money 110
frames 1
save text money 491
frames 1
save text money 241
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 245
frames 1
save text money 247
frames 1
save text money 251
frames 1
save text money 254
frames 1
save text money 4
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 7
frames 1
save text money 11
frames 1
save text money 12
frames 1
save text money 342
frames 1
save text money 92
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 459
frames 1
save text money 766
frames 1
save text money 769
frames 1
save text money 771
frames 1
save text money 774
frames 1
save text money 1114
frames 1
save text money 1115
frames 1
save text money 1489
frames 1
save text money 1492
frames 1
save text money 1242
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 992
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 993
frames 1
save text money 996
frames 1
save text money 1000
frames 1
save text money 750
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 752
frames 1
save text money 756
frames 1
save text money 759
frames 1
save text money 1145
frames 1
save text money 895
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 645
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 648
frames 1
save text money 649
frames 1
save text money 653
frames 1
save text money 403
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 407
frames 1
save text money 408
frames 1
save text money 410
frames 1
save text money 413
frames 1
save text money 416
frames 1
save text money 166
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 170
frames 1
save text money 174
frames 1
save text money 178
frames 1
save text money 182
frames 1
save text money 184
frames 1
save text money 186
frames 1
save text money 562
frames 1
save text money 312
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 316
frames 1
save text money 66
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 387
frames 1
save text money 758
frames 1
save text money 761
frames 1
save text money 763
frames 1
save text money 766
frames 1
save text money 767
frames 1
save text money 768
frames 1
save text money 770
frames 1
save text money 774
frames 1
save text money 1091
frames 1
save text money 1095
frames 1
save text money 1098
frames 1
save text money 1099
frames 1
save text money 1103
frames 1
save text money 1106
frames 1
save text money 1109
frames 1
save text money 859
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 860
frames 1
save text money 610
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 988
frames 1
save text money 989
frames 1
save text money 990
frames 1
save text money 992
frames 1
save text money 1295
frames 1
save text money 1610
frames 1
save text money 1611
frames 1
save text money 1612
frames 1
save text money 1615
frames 1
save text money 1618
frames 1
save text money 1992
frames 1
save text money 1996
frames 1
save text money 1997
frames 1
save text money 2000
frames 1
save text money 1750
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 1751
frames 1
save text money 1754
frames 1
save text money 1755
frames 1
save text money 1757
frames 1
save text money 2093
frames 1
save text money 2096
frames 1
save text money 2100
frames 1
save text money 2102
frames 1
save text money 2104
frames 1
save text money 2106
frames 1
save text money 2107
frames 1
save text money 2111
frames 1
save text money 2113
frames 1
save text money 2115
frames 1
save text money 2118
frames 1
save text money 2121
frames 1
save text money 2473
frames 1
save text money 2223
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 2225
frames 1
save text money 2229
frames 1
save text money 2233
frames 1
save text money 2235
frames 1
save text money 2237
frames 1
save text money 2239
frames 1
save text money 2240
frames 1
save text money 2241
frames 1
save text money 2245
frames 1
save text money 2246
frames 1
save text money 2555
frames 1
save text money 2559
frames 1
save text money 2561
frames 1
save text money 2564
frames 1
save text money 2567
frames 1
save text money 2932
frames 1
save text money 2936
frames 1
save text money 2686
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 2689
frames 1
save text money 2691
frames 1
save text money 2694
frames 1
save text money 2698
frames 1
save text money 2699
frames 1
save text money 2701
frames 1
save text money 3002
frames 1
save text money 2752
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 2755
frames 1
save text money 2759
frames 1
save text money 2762
frames 1
save text money 2766
frames 1
save text money 3086
frames 1
save text money 3088
frames 1
save text money 3091
frames 1
save text money 3093
frames 1
save text money 3097
frames 1
save text money 2847
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 2849
frames 1
save text money 3210
frames 1
save text money 3211
frames 1
save text money 2961
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 2963
frames 1
save text money 2967
frames 1
save text money 2969
frames 1
save text money 2973
frames 1
save text money 3295
frames 1
save text money 3299
frames 1
save text money 3049
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 3051
frames 1
save text money 3054
frames 1
save text money 3056
frames 1
save text money 3058
frames 1
save text money 2808
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 2809
frames 1
save text money 2559
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 2562
frames 1
save text money 2566
frames 1
save text money 2567
frames 1
save text money 2568
frames 1
save text money 2571
frames 1
save text money 2572
frames 1
save text money 2575
frames 1
save text money 2578
frames 1
save text money 2905
frames 1
save text money 2906
frames 1
save text money 2656
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 2659
frames 1
save text money 2663
frames 1
save text money 2665
frames 1
save text money 2415
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 2417
frames 1
save text money 2731
frames 1
save text money 2732
frames 1
save text money 2482
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 2868
frames 1
save text money 2870
frames 1
save text money 2874
frames 1
save text money 2624
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 2374
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 2124
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 1874
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 1877
frames 1
save text money 1880
frames 1
save text money 1884
frames 1
save text money 1634
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 1635
frames 1
save text money 2003
frames 1
save text money 2007
frames 1
save text money 2314
frames 1
save text money 2625
frames 1
save text money 2629
frames 1
save text money 2630
frames 1
save text money 2632
frames 1
save text money 2633
frames 1
save text money 2634
frames 1
save text money 3007
frames 1
save text money 3010
frames 1
save text money 3011
frames 1
save text money 2761
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 2765
frames 1
save text money 2769
frames 1
save text money 2772
frames 1
save text money 2776
frames 1
save text money 2778
frames 1
save text money 3107
frames 1
save text money 3111
frames 1
save text money 3113
frames 1
save text money 3115
frames 1
save text money 3119
frames 1
save text money 3123
frames 1
save text money 3127
frames 1
save text money 3129
frames 1
save text money 3460
frames 1
save text money 3210
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 3601
frames 1
save text money 3605
frames 1
save text money 3606
frames 1
save text money 3607
frames 1
save text money 3357
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 3698
frames 1
save text money 3701
frames 1
save text money 3703
frames 1
save text money 4048
frames 1
save text money 4051
frames 1
save text money 4054
frames 1
save text money 4058
frames 1
save text money 3808
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 4166
frames 1
save text money 4170
frames 1
save text money 4470
frames 1
save text money 4792
frames 1
save text money 4796
frames 1
save text money 4546
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 4547
frames 1
save text money 4551
frames 1
save text money 4555
frames 1
save text money 4559
frames 1
save text money 4562
frames 1
save text money 4566
frames 1
save text money 4568
frames 1
save text money 4318
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 4319
frames 1
save text money 4322
frames 1
save text money 4325
frames 1
save text money 4326
frames 1
save text money 4329
frames 1
save text money 4331
frames 1
save text money 4332
frames 1
save text money 4333
frames 1
save text money 4336
frames 1
save text money 4338
frames 1
save text money 4339
frames 1
save text money 4340
frames 1
save text money 4344
frames 1
save text money 4347
frames 1
save text money 4351
frames 1
save text money 4352
frames 1
save text money 4102
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 4105
frames 1
save text money 4109
frames 1
save text money 4111
frames 1
save text money 4113
frames 1
save text money 4115
frames 1
save text money 4458
frames 1
save text money 4798
frames 1
save text money 4802
frames 1
save text money 5139
frames 1
save text money 5143
frames 1
save text money 5147
frames 1
save text money 5486
frames 1
save text money 5489
frames 1
save text money 5492
frames 1
save text money 5242
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 4992
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 5304
frames 1
save text money 5054
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 4804
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 5115
frames 1
save text money 5118
frames 1
save text money 5122
frames 1
save text money 5124
frames 1
save text money 5128
frames 1
save text money 5505
frames 1
save text money 5509
frames 1
save text money 5259
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 5261
frames 1
save text money 5262
frames 1
save text money 5264
frames 1
save text money 5267
frames 1
save text money 5270
frames 1
save text money 5273
frames 1
save text money 5606
frames 1
save text money 5610
frames 1
save text money 5614
frames 1
save text money 5615
frames 1
save text money 5617
frames 1
save text money 5620
frames 1
save text money 5370
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 5374
frames 1
save text money 5377
frames 1
save text money 5742
frames 1
save text money 5745
frames 1
save text money 5746
frames 1
save text money 5750
frames 1
save text money 5500
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 5504
frames 1
save text money 5507
frames 1
save text money 5885
frames 1
save text money 5888
frames 1
save text money 5891
frames 1
save text money 5892
frames 1
save text money 5642
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 5643
frames 1
save text money 5645
frames 1
save text money 5647
frames 1
save text money 5648
frames 1
save text money 5988
frames 1
save text money 5991
frames 1
save text money 5741
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 5744
frames 1
save text money 5746
frames 1
save text money 5749
frames 1
save text money 5752
frames 1
save text money 5755
frames 1
save text money 6125
frames 1
save text money 6129
frames 1
save text money 6131
frames 1
save text money 6134
frames 1
save text money 5884
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 6242
frames 1
save text money 6625
frames 1
save text money 6939
frames 1
save text money 7250
frames 1
save text money 7000
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 7003
frames 1
save text money 7006
frames 1
save text money 7007
frames 1
save text money 6757
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 7114
frames 1
save text money 7116
frames 1
save text money 6866
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 6867
frames 1
save text money 6871
frames 1
save text money 6872
frames 1
save text money 6622
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 6624
frames 1
save text money 6626
frames 1
save text money 6627
frames 1
save text money 6629
frames 1
save text money 6631
frames 1
save text money 6633
frames 1
save text money 6972
frames 1
save text money 7283
frames 1
save text money 7286
frames 1
save text money 7290
frames 1
save text money 7632
frames 1
save text money 7634
frames 1
save text money 7637
frames 1
save text money 7975
frames 1
save text money 7979
frames 1
save text money 7982
frames 1
save text money 7983
frames 1
save text money 7986
frames 1
save text money 7989
frames 1
save text money 7993
frames 1
save text money 7996
frames 1
save text money 7998
frames 1
save text money 8001
frames 1
save text money 8005
frames 1
save text money 8007
frames 1
save text money 8011
frames 1
save text money 8342
frames 1
save text money 8344
frames 1
save text money 8659
frames 1
save text money 9013
frames 1
save text money 9014
frames 1
save text money 9016
frames 1
save text money 9017
frames 1
save text money 9361
frames 1
save text money 9714
frames 1
save text money 9715
frames 1
save text money 10108
frames 1
save text money 10109
frames 1
save text money 10112
frames 1
save text money 10114
frames 1
save text money 10118
frames 1
save text money 10119
frames 1
save text money 10123
frames 1
save text money 10124
frames 1
save text money 10127
frames 1
save text money 10131
frames 1
save text money 10134
frames 1
save text money 10135
frames 1
save text money 9885
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 9887
frames 1
save text money 9637
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 9639
frames 1
save text money 9641
frames 1
save text money 9642
frames 1
save text money 9644
frames 1
save text money 9394
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 9395
frames 1
save text money 9397
frames 1
save text money 9400
frames 1
save text money 9403
frames 1
save text money 9404
frames 1
save text money 9765
frames 1
save text money 9767
frames 1
save text money 9769
frames 1
save text money 10123
frames 1
save text money 10124
frames 1
save text money 10127
frames 1
save text money 10130
frames 1
save text money 10134
frames 1
save text money 10136
frames 1
save text money 10138
frames 1
save text money 10140
frames 1
save text money 9890
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 10241
frames 1
save text money 9991
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 9995
frames 1
save text money 9998
frames 1
save text money 9999
frames 1
save text money 10001
frames 1
save text money 10303
frames 1
save text money 10623
frames 1
save text money 10625
frames 1
save text money 10627
frames 1
save text money 10628
frames 1
save text money 10631
frames 1
save text money 10381
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 10385
frames 1
save text money 10387
frames 1
save text money 10389
frames 1
save text money 10390
frames 1
save text money 10393
frames 1
save text money 10738
frames 1
save text money 10742
frames 1
save text money 10743
frames 1
save text money 10747
frames 1
save text money 11052
frames 1
save text money 11053
frames 1
save text money 10803
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 10805
frames 1
save text money 11188
frames 1
save text money 11189
frames 1
save text money 11557
frames 1
save text money 11559
frames 1
save text money 11563
frames 1
save text money 11903
frames 1
save text money 11653
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 12035
frames 1
save text money 12036
frames 1
save text money 12039
frames 1
save text money 12388
frames 1
save text money 12391
frames 1
save text money 12141
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 12143
frames 1
save text money 12146
frames 1
save text money 11896
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 12206
frames 1
save text money 12516
frames 1
save text money 12518
frames 1
save text money 12521
frames 1
save text money 12523
frames 1
save text money 12525
frames 1
save text money 12526
frames 1
save text money 12876
frames 1
save text money 12626
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 12629
frames 1
save text money 12980
frames 1
save text money 13298
frames 1
save text money 13301
frames 1
save text money 13302
frames 1
save text money 13633
frames 1
save text money 13634
frames 1
save text money 13384
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 13718
frames 1
save text money 13720
frames 1
save text money 13724
frames 1
save text money 14079
frames 1
save text money 14081
frames 1
save text money 14085
frames 1
save text money 14088
frames 1
save text money 14092
frames 1
save text money 14399
frames 1
save text money 14402
frames 1
save text money 14405
frames 1
save text money 14408
frames 1
save text money 14750
frames 1
save text money 14754
frames 1
save text money 15058
frames 1
save text money 15062
frames 1
save text money 15065
frames 1
save text money 15383
frames 1
save text money 15386
frames 1
save text money 15390
frames 1
save text money 15715
frames 1
save text money 15465
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 15469
frames 1
save text money 15807
frames 1
save text money 15811
frames 1
save text money 15814
frames 1
save text money 15817
frames 1
save text money 16141
frames 1
save text money 15891
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 15895
frames 1
save text money 15897
frames 1
save text money 15901
frames 1
save text money 16281
frames 1
save text money 16284
frames 1
save text money 16034
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 16038
frames 1
save text money 15788
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 15792
frames 1
save text money 15793
frames 1
save text money 15795
frames 1
save text money 15545
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 15295
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 15299
frames 1
save text money 15049
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 15052
frames 1
save text money 15428
frames 1
save text money 15763
frames 1
save text money 15764
frames 1
save text money 15767
frames 1
save text money 15771
frames 1
save text money 15772
frames 1
save text money 16152
frames 1
save text money 16153
frames 1
save text money 15903
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 15907
frames 1
save text money 15909
frames 1
save text money 15911
frames 1
save text money 15914
frames 1
save text money 15917
frames 1
save text money 15919
frames 1
save text money 15922
frames 1
save text money 15924
frames 1
save text money 15925
frames 1
save text money 15928
frames 1
save text money 16262
frames 1
save text money 16264
frames 1
save text money 16267
frames 1
save text money 16017
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 16359
frames 1
save text money 16361
frames 1
save text money 16365
frames 1
save text money 16368
frames 1
save text money 16680
frames 1
save text money 17079
frames 1
save text money 17081
frames 1
save text money 17082
frames 1
save text money 17083
frames 1
save text money 17084
frames 1
save text money 17085
frames 1
save text money 17089
frames 1
save text money 17091
frames 1
save text money 16841
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 17238
frames 1
save text money 17239
frames 1
save text money 17243
frames 1
save text money 17244
frames 1
save text money 17248
frames 1
save text money 17249
frames 1
save text money 17251
frames 1
save text money 17001
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 17004
frames 1
save text money 17008
frames 1
save text money 17382
frames 1
save text money 17778
frames 1
save text money 17779
frames 1
save text money 17529
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 17532
frames 1
save text money 17533
frames 1
save text money 17283
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 17033
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 17385
frames 1
save text money 17135
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 17139
frames 1
save text money 17142
frames 1
save text money 17143
frames 1
save text money 16893
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 16894
frames 1
save text money 16644
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 17001
frames 1
save text money 17005
frames 1
save text money 17008
frames 1
save text money 17009
frames 1
save text money 17013
frames 1
save text money 17400
frames 1
save text money 17401
frames 1
save text money 17404
frames 1
save text money 17407
frames 1
save text money 17409
frames 1
save text money 17413
frames 1
save text money 17724
frames 1
save text money 17726
frames 1
save text money 17730
frames 1
save text money 17732
frames 1
save text money 17482
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 17485
frames 1
save text money 17486
frames 1
save text money 17487
frames 1
save text money 17491
frames 1
save text money 17493
frames 1
save text money 17497
frames 1
save text money 17499
frames 1
save text money 17500
frames 1
save text money 17504
frames 1
save text money 17505
frames 1
save text money 17507
frames 1
save text money 17509
frames 1
save text money 17885
frames 1
save text money 17887
frames 1
save text money 17890
frames 1
save text money 18249
frames 1
save text money 18252
frames 1
save text money 18256
frames 1
save text money 18260
frames 1
save text money 18262
frames 1
save text money 18264
frames 1
save text money 18267
frames 1
save text money 18269
frames 1
save text money 18273
frames 1
save text money 18274
frames 1
save text money 18276
frames 1
save text money 18026
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 18030
frames 1
save text money 18034
frames 1
save text money 18036
frames 1
save text money 18038
frames 1
save text money 18042
frames 1
save text money 18439
frames 1
save text money 18442
frames 1
save text money 18446
frames 1
save text money 18196
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 18198
frames 1
save text money 18202
frames 1
save text money 18597
frames 1
save text money 18599
frames 1
save text money 18902
frames 1
save text money 18904
frames 1
save text money 18654
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 18656
frames 1
save text money 18973
frames 1
save text money 18974
frames 1
save text money 18977
frames 1
save text money 19373
frames 1
save text money 19758
frames 1
save text money 19762
frames 1
save text money 19766
frames 1
save text money 19768
frames 1
save text money 19518
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 19520
frames 1
save text money 19523
frames 1
save text money 19524
frames 1
save text money 19274
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 19608
frames 1
save text money 19609
frames 1
save text money 19613
frames 1
save text money 19614
frames 1
save text money 19616
frames 1
save text money 19619
frames 1
save text money 19622
frames 1
save text money 19625
frames 1
save text money 19971
frames 1
save text money 19721
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 19471
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 19834
frames 1
save text money 19836
frames 1
save text money 19838
frames 1
save text money 19839
frames 1
save text money 19841
frames 1
save text money 19843
frames 1
save text money 19846
frames 1
save text money 19596
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 19599
frames 1
save text money 19349
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 19352
frames 1
save text money 19356
frames 1
save text money 19359
frames 1
save text money 19748
frames 1
save text money 19752
frames 1
save text money 19753
frames 1
save text money 19757
frames 1
save text money 19758
frames 1
save text money 19508
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 19258
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 19261
frames 1
save text money 19011
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 19014
frames 1
save text money 19017
frames 1
save text money 19019
frames 1
save text money 18769
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 19131
frames 1
save text money 19132
frames 1
save text money 19136
frames 1
save text money 19140
frames 1
save text money 19141
frames 1
save text money 19144
frames 1
save text money 19146
frames 1
save text money 19147
frames 1
save text money 19151
frames 1
save text money 19475
frames 1
save text money 19476
frames 1
save text money 19844
frames 1
save text money 19594
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 19597
frames 1
save text money 19601
frames 1
save text money 19978
frames 1
save text money 19980
frames 1
save text money 19981
frames 1
save text money 19982
frames 1
save text money 19986
frames 1
save text money 19987
frames 1
save text money 19988
frames 1
save text money 19991
frames 1
save text money 20345
frames 1
save text money 20346
frames 1
save text money 20347
frames 1
save text money 20349
frames 1
save text money 20654
frames 1
save text money 20655
frames 1
save text money 20656
frames 1
save text money 20406
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 20735
frames 1
save text money 21071
frames 1
save text money 21072
frames 1
save text money 21075
frames 1
save text money 21079
frames 1
save text money 20829
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 20579
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 20580
frames 1
save text money 20330
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 20684
frames 1
save text money 20687
frames 1
save text money 20437
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 20439
frames 1
save text money 20189
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 20191
frames 1
save text money 20193
frames 1
save text money 20197
frames 1
save text money 20198
frames 1
save text money 20551
frames 1
save text money 20555
frames 1
save text money 20305
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 20308
frames 1
save text money 20058
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 20062
frames 1
save text money 20064
frames 1
save text money 19814
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 19815
frames 1
save text money 20200
frames 1
save text money 20202
frames 1
save text money 19952
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 19954
frames 1
save text money 20262
frames 1
save text money 20012
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 19762
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 19765
frames 1
save text money 19769
frames 1
save text money 19519
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 19523
frames 1
save text money 19526
frames 1
save text money 19528
frames 1
save text money 19887
frames 1
save text money 19888
frames 1
save text money 19892
frames 1
save text money 19894
frames 1
save text money 19895
frames 1
save text money 19896
frames 1
save text money 19900
frames 1
save text money 19901
frames 1
save text money 19903
frames 1
save text money 19907
frames 1
save text money 20282
frames 1
save text money 20283
frames 1
save text money 20284
frames 1
save text money 20285
frames 1
save text money 20287
frames 1
save text money 20037
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 19787
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 19789
frames 1
save text money 19539
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 19541
frames 1
save text money 19545
frames 1
save text money 19928
frames 1
save text money 19932
frames 1
save text money 19933
frames 1
save text money 19934
frames 1
save text money 19684
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 19688
frames 1
save text money 19689
frames 1
save text money 19692
frames 1
save text money 19693
frames 1
save text money 20044
frames 1
save text money 20047
frames 1
save text money 20415
frames 1
save text money 20786
frames 1
save text money 20790
frames 1
save text money 20793
frames 1
save text money 20795
frames 1
save text money 20545
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 20548
frames 1
save text money 20550
frames 1
save text money 20856
frames 1
save text money 21191
frames 1
save text money 21193
frames 1
save text money 20943
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 20946
frames 1
save text money 20949
frames 1
save text money 20699
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 21083
frames 1
save text money 21087
frames 1
save text money 21089
frames 1
save text money 21091
frames 1
save text money 21095
frames 1
save text money 21096
frames 1
save text money 21097
frames 1
save text money 21496
frames 1
save text money 21498
frames 1
save text money 21499
frames 1
save text money 21249
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 20999
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 21000
frames 1
save text money 21001
frames 1
save text money 21002
frames 1
save text money 21004
frames 1
save text money 21386
frames 1
save text money 21388
frames 1
save text money 21138
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 20888
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 20892
frames 1
save text money 21204
frames 1
save text money 21596
frames 1
save text money 21599
frames 1
save text money 21966
frames 1
save text money 22337
frames 1
save text money 22339
frames 1
save text money 22341
frames 1
save text money 22343
frames 1
save text money 22344
frames 1
save text money 22348
frames 1
save text money 22351
frames 1
save text money 22660
frames 1
save text money 22663
frames 1
save text money 22667
frames 1
save text money 22417
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 22421
frames 1
save text money 22424
frames 1
save text money 22174
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 22175
frames 1
save text money 21925
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 21927
frames 1
save text money 21930
frames 1
save text money 21931
frames 1
save text money 22264
frames 1
save text money 22265
frames 1
save text money 22015
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 22019
frames 1
save text money 22020
frames 1
save text money 21770
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 22086
frames 1
save text money 22089
frames 1
save text money 22092
frames 1
save text money 22094
frames 1
save text money 22097
frames 1
save text money 22099
frames 1
save text money 22103
frames 1
save text money 22106
frames 1
save text money 22108
frames 1
save text money 22111
frames 1
save text money 22115
frames 1
save text money 22116
frames 1
save text money 22118
frames 1
save text money 22119
frames 1
save text money 22454
frames 1
save text money 22455
frames 1
save text money 22457
frames 1
save text money 22207
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 22211
frames 1
save text money 22214
frames 1
save text money 22215
frames 1
save text money 22217
frames 1
save text money 22218
frames 1
save text money 22537
frames 1
save text money 22287
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 22290
frames 1
save text money 22292
frames 1
save text money 22294
frames 1
save text money 22044
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 22422
frames 1
save text money 22172
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 22176
frames 1
save text money 22177
frames 1
save text money 22179
frames 1
save text money 22180
frames 1
save text money 21930
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 21934
frames 1
save text money 21935
frames 1
save text money 21939
frames 1
save text money 21943
frames 1
save text money 21945
frames 1
save text money 21695
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 21699
frames 1
save text money 21703
frames 1
save text money 21704
frames 1
save text money 22099
frames 1
save text money 22102
frames 1
save text money 22106
frames 1
save text money 22110
frames 1
save text money 22113
frames 1
save text money 22116
frames 1
save text money 22118
frames 1
save text money 22505
frames 1
save text money 22506
frames 1
save text money 22508
frames 1
save text money 22511
frames 1
save text money 22514
frames 1
save text money 22264
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 22265
frames 1
save text money 22269
frames 1
save text money 22272
frames 1
save text money 22273
frames 1
save text money 22275
frames 1
save text money 22276
frames 1
save text money 22277
frames 1
save text money 22281
frames 1
save text money 22284
frames 1
save text money 22287
frames 1
save text money 22677
frames 1
save text money 22679
frames 1
save text money 22682
frames 1
save text money 22685
frames 1
save text money 22687
frames 1
save text money 22689
frames 1
save text money 22693
frames 1
save text money 22697
frames 1
save text money 22699
frames 1
save text money 22703
frames 1
save text money 22707
frames 1
save text money 22711
frames 1
save text money 22713
frames 1
save text money 22717
frames 1
save text money 22467
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 22470
frames 1
save text money 22472
frames 1
save text money 22475
frames 1
save text money 22796
frames 1
save text money 22797
frames 1
save text money 22799
frames 1
save text money 22802
frames 1
save text money 22806
frames 1
save text money 22807
frames 1
save text money 22810
frames 1
save text money 22813
frames 1
save text money 22814
frames 1
save text money 22818
frames 1
save text money 22819
frames 1
save text money 22822
frames 1
save text money 22824
frames 1
save text money 22827
frames 1
save text money 22830
frames 1
save text money 22834
frames 1
save text money 22835
frames 1
save text money 22838
frames 1
save text money 22840
frames 1
save text money 23150
frames 1
save text money 23152
frames 1
save text money 23153
frames 1
save text money 23155
frames 1
save text money 22905
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 22655
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 22657
frames 1
save text money 22658
frames 1
save text money 23002
frames 1
save text money 23005
frames 1
save text money 23006
frames 1
save text money 23008
frames 1
save text money 23009
frames 1
save text money 23013
frames 1
save text money 23391
frames 1
save text money 23392
frames 1
save text money 23395
frames 1
save text money 23396
frames 1
save text money 23706
frames 1
save text money 23710
frames 1
save text money 23714
frames 1
save text money 24015
frames 1
save text money 24017
frames 1
save text money 24020
frames 1
save text money 24023
frames 1
save text money 24026
frames 1
save text money 24028
frames 1
save text money 24031
frames 1
save text money 23781
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 23784
frames 1
save text money 23787
frames 1
save text money 23788
frames 1
save text money 23790
frames 1
save text money 23794
frames 1
save text money 24122
frames 1
save text money 24125
frames 1
save text money 24128
frames 1
save text money 24129
frames 1
save text money 23879
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 23880
frames 1
save text money 23883
frames 1
save text money 23633
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 24025
frames 1
save text money 23775
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 23776
frames 1
save text money 23780
frames 1
save text money 23783
frames 1
save text money 23787
frames 1
save text money 23790
frames 1
save text money 23793
frames 1
save text money 23794
frames 1
save text money 23795
frames 1
save text money 23796
frames 1
save text money 23799
frames 1
save text money 24105
frames 1
save text money 24109
frames 1
save text money 24420
frames 1
save text money 24424
frames 1
save text money 24426
frames 1
save text money 24430
frames 1
save text money 24432
frames 1
save text money 24434
frames 1
save text money 24438
frames 1
save text money 24441
frames 1
save text money 24445
frames 1
save text money 24448
frames 1
save text money 24452
frames 1
save text money 24455
frames 1
save text money 24459
frames 1
save text money 24460
frames 1
save text money 24462
frames 1
save text money 24466
frames 1
save text money 24469
frames 1
save text money 24471
frames 1
save text money 24475
frames 1
save text money 24477
frames 1
save text money 24481
frames 1
save text money 24485
frames 1
save text money 24489
frames 1
save text money 24492
frames 1
save text money 24822
frames 1
save text money 24823
frames 1
save text money 24827
frames 1
save text money 24577
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 24581
frames 1
save text money 24890
frames 1
save text money 25233
frames 1
save text money 25621
frames 1
save text money 25625
frames 1
save text money 25629
frames 1
save text money 25632
frames 1
save text money 25999
frames 1
save text money 26003
frames 1
save text money 26006
frames 1
save text money 26010
frames 1
save text money 26011
frames 1
save text money 25761
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 25764
frames 1
save text money 25768
frames 1
save text money 26167
frames 1
save text money 25917
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 25667
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 25417
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 25419
frames 1
save text money 25813
frames 1
save text money 25563
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 25567
frames 1
save text money 25568
frames 1
save text money 25570
frames 1
save text money 25571
frames 1
save text money 25574
frames 1
save text money 25324
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 25326
frames 1
save text money 25328
frames 1
save text money 25331
frames 1
save text money 25334
frames 1
save text money 25336
frames 1
save text money 25338
frames 1
save text money 25341
frames 1
save text money 25343
frames 1
save text money 25346
frames 1
save text money 25350
frames 1
save text money 25100
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 24850
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 24851
frames 1
save text money 24855
frames 1
save text money 24856
frames 1
save text money 24857
frames 1
save text money 24858
frames 1
save text money 24608
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 24610
frames 1
save text money 24611
frames 1
save text money 24361
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 24711
frames 1
save text money 24714
frames 1
save text money 24717
frames 1
save text money 24720
frames 1
save text money 24722
frames 1
save text money 24724
frames 1
save text money 24728
frames 1
save text money 24478
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 24228
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 24541
frames 1
save text money 24914
frames 1
save text money 24916
frames 1
save text money 24919
frames 1
save text money 24921
frames 1
save text money 24923
frames 1
save text money 24926
frames 1
save text money 24930
frames 1
save text money 24934
frames 1
save text money 24938
frames 1
save text money 24939
frames 1
save text money 24942
frames 1
save text money 25341
frames 1
save text money 25343
frames 1
save text money 25345
frames 1
save text money 25346
frames 1
save text money 25347
frames 1
save text money 25350
frames 1
save text money 25354
frames 1
save text money 25355
frames 1
save text money 25357
frames 1
save text money 25360
frames 1
save text money 25363
frames 1
save text money 25113
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 25117
frames 1
save text money 25120
frames 1
save text money 25122
frames 1
save text money 25126
frames 1
save text money 25128
frames 1
save text money 25129
frames 1
save text money 25130
frames 1
save text money 25522
frames 1
save text money 25525
frames 1
save text money 25527
frames 1
save text money 25899
frames 1
save text money 25901
frames 1
save text money 25903
frames 1
save text money 26261
frames 1
save text money 26263
frames 1
save text money 26264
frames 1
save text money 26266
frames 1
save text money 26270
frames 1
save text money 26665
frames 1
save text money 26666
frames 1
save text money 26667
frames 1
save text money 26668
frames 1
save text money 27013
frames 1
save text money 27016
frames 1
save text money 27017
frames 1
save text money 27019
frames 1
save text money 27022
frames 1
save text money 27026
frames 1
save text money 27029
frames 1
save text money 27033
frames 1
save text money 26783
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 26784
frames 1
save text money 27176
frames 1
save text money 27178
frames 1
save text money 27180
frames 1
save text money 26930
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 26931
frames 1
save text money 27271
frames 1
save text money 27275
frames 1
save text money 27279
frames 1
save text money 27280
frames 1
save text money 27282
frames 1
save text money 27284
frames 1
save text money 27288
frames 1
save text money 27289
frames 1
save text money 27290
frames 1
save text money 27651
frames 1
save text money 27652
frames 1
save text money 27654
frames 1
save text money 27404
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 27406
frames 1
save text money 27409
frames 1
save text money 27411
frames 1
save text money 27415
frames 1
save text money 27418
frames 1
save text money 27420
frames 1
save text money 27424
frames 1
save text money 27426
frames 1
save text money 27428
frames 1
save text money 27178
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 27179
frames 1
save text money 27181
frames 1
save text money 27185
frames 1
save text money 27494
frames 1
save text money 27496
frames 1
save text money 27500
frames 1
save text money 27502
frames 1
save text money 27506
frames 1
save text money 27507
frames 1
save text money 27841
frames 1
save text money 27842
frames 1
save text money 28220
frames 1
save text money 27970
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 27972
frames 1
save text money 27973
frames 1
save text money 27975
frames 1
save text money 27978
frames 1
save text money 27981
frames 1
save text money 27982
frames 1
save text money 28353
frames 1
save text money 28354
frames 1
save text money 28357
frames 1
save text money 28358
frames 1
save text money 28359
frames 1
save text money 28361
frames 1
save text money 28362
frames 1
save text money 28735
frames 1
save text money 28737
frames 1
save text money 28739
frames 1
save text money 28742
frames 1
save text money 29079
frames 1
save text money 29082
frames 1
save text money 29084
frames 1
save text money 29087
frames 1
save text money 29475
frames 1
save text money 29225
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 29227
frames 1
save text money 29229
frames 1
save text money 29232
frames 1
save text money 29233
frames 1
save text money 28983
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 28984
frames 1
save text money 28986
frames 1
save text money 28987
frames 1
save text money 28988
frames 1
save text money 28992
frames 1
save text money 28995
frames 1
save text money 28997
frames 1
save text money 28999
frames 1
save text money 29000
frames 1
save text money 29001
frames 1
save text money 29005
frames 1
save text money 29006
frames 1
save text money 29010
frames 1
save text money 29339
frames 1
save text money 29341
frames 1
save text money 29343
frames 1
save text money 29346
frames 1
save text money 29347
frames 1
save text money 29097
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 28847
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 28849
frames 1
save text money 29155
frames 1
save text money 29158
frames 1
save text money 29161
frames 1
save text money 29164
frames 1
save text money 28914
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 28916
frames 1
save text money 28917
frames 1
save text money 28667
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 28670
frames 1
save text money 28673
frames 1
save text money 28674
frames 1
save text money 28676
frames 1
save text money 28677
frames 1
save text money 28679
frames 1
save text money 28680
frames 1
save text money 28684
frames 1
save text money 28434
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 28435
frames 1
save text money 28436
frames 1
save text money 28437
frames 1
save text money 28438
frames 1
save text money 28439
frames 1
save text money 28440
frames 1
save text money 28442
frames 1
save text money 28192
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 28193
frames 1
save text money 28194
frames 1
save text money 27944
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 27948
frames 1
save text money 27949
frames 1
save text money 27950
frames 1
save text money 27951
frames 1
save text money 27954
frames 1
save text money 27956
frames 1
save text money 27957
frames 1
save text money 27707
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 27709
frames 1
save text money 27712
frames 1
save text money 27713
frames 1
save text money 28038
frames 1
save text money 28039
frames 1
save text money 28043
frames 1
save text money 28046
frames 1
save text money 28047
frames 1
save text money 28442
frames 1
save text money 28445
frames 1
save text money 28821
frames 1
save text money 28823
frames 1
save text money 28825
frames 1
save text money 28826
frames 1
save text money 28830
frames 1
save text money 29196
frames 1
save text money 28946
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 28950
frames 1
save text money 28954
frames 1
save text money 28704
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 28708
frames 1
save text money 28458
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 28461
frames 1
save text money 28462
frames 1
save text money 28466
frames 1
save text money 28467
frames 1
save text money 28469
frames 1
save text money 28472
frames 1
save text money 28473
frames 1
save text money 28477
frames 1
save text money 28479
frames 1
save text money 28482
frames 1
save text money 28484
frames 1
save text money 28486
frames 1
save text money 28488
frames 1
save text money 28490
frames 1
save text money 28493
frames 1
save text money 28497
frames 1
save text money 28500
frames 1
save text money 28502
frames 1
save text money 28505
frames 1
save text money 28848
frames 1
save text money 28849
frames 1
save text money 29171
frames 1
save text money 29174
frames 1
save text money 28924
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 28926
frames 1
save text money 28928
frames 1
save text money 28678
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 28681
frames 1
save text money 28685
frames 1
save text money 29007
frames 1
save text money 29010
frames 1
save text money 29384
frames 1
save text money 29134
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 29136
frames 1
save text money 29140
frames 1
save text money 29142
frames 1
save text money 29146
frames 1
save text money 29148
frames 1
save text money 29150
frames 1
save text money 29455
frames 1
save text money 29833
frames 1
save text money 29836
frames 1
save text money 29839
frames 1
save text money 29841
frames 1
save text money 29842
frames 1
save text money 29843
frames 1
save text money 29846
frames 1
save text money 29849
frames 1
save text money 30243
frames 1
save text money 29993
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 29743
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 29493
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 29497
frames 1
save text money 29247
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 29616
frames 1
save text money 29366
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 29370
frames 1
save text money 29374
frames 1
save text money 29376
frames 1
save text money 29380
frames 1
save text money 29383
frames 1
save text money 29133
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 28883
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 28633
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 28635
frames 1
save text money 28639
frames 1
save text money 28643
frames 1
save text money 28645
frames 1
save text money 28647
frames 1
save text money 28651
frames 1
save text money 28652
frames 1
save text money 28402
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 28404
frames 1
save text money 28406
frames 1
save text money 28410
frames 1
save text money 28730
frames 1
save text money 29110
frames 1
save text money 28860
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 28863
frames 1
save text money 28864
frames 1
save text money 28868
frames 1
save text money 28618
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 28622
frames 1
save text money 28626
frames 1
save text money 28376
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 28126
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 28127
frames 1
save text money 28129
frames 1
save text money 28130
frames 1
save text money 28480
frames 1
save text money 28230
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 27980
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 27982
frames 1
save text money 27985
frames 1
save text money 27735
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 27738
frames 1
save text money 27742
frames 1
save text money 28055
frames 1
save text money 28059
frames 1
save text money 28061
frames 1
save text money 28436
frames 1
save text money 28437
frames 1
save text money 28439
frames 1
save text money 28803
frames 1
save text money 28806
frames 1
save text money 28810
frames 1
save text money 28560
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 28563
frames 1
save text money 28567
frames 1
save text money 28571
frames 1
save text money 28321
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 28324
frames 1
save text money 28631
frames 1
save text money 28988
frames 1
save text money 28992
frames 1
save text money 29376
frames 1
save text money 29680
frames 1
save text money 29682
frames 1
save text money 29686
frames 1
save text money 29687
frames 1
save text money 29997
frames 1
save text money 29999
frames 1
save text money 30000
frames 1
save text money 29750
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 30055
frames 1
save text money 30058
frames 1
save text money 30059
frames 1
save text money 30062
frames 1
save text money 30456
frames 1
save text money 30458
frames 1
save text money 30461
frames 1
save text money 30464
frames 1
save text money 30466
frames 1
save text money 30468
frames 1
save text money 30825
frames 1
save text money 30575
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 30578
frames 1
save text money 30972
frames 1
save text money 30976
frames 1
save text money 30726
save bool Skin_Blue true
save text tick Skin_Blue
frames 1
save text money 30730
frames 1
save text money 31090
frames 1
save text money 31399
frames 1
save text money 31790
frames 1
save text money 31794
frames 1
save text money 32169
frames 1
save text money 32173
frames 1
save text money 32548
frames 1
save text money 32552
frames 1
save text money 32554
frames 1
save text money 32557
frames 1
save text money 32915
frames 1
save text money 32917
frames 1
save text money 32918
frames 1
save text money 32919
frames 1
save text money 32921
frames 1
save text money 33230
frames 1
save text money 33231
frames 1
save text money 32981
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 32731
save bool Skin_Red true
save text tick Skin_Red
frames 1
save text money 32735
frames 1
save text money 32736
frames 1
save text money 32740
frames 1
save text money 32490
save bool Skin_Gold true
save text tick Skin_Gold
frames 1
save text money 32494
frames 1
save text money 32498
frames 1
save text money 32502
frames 1
save text money 32886
frames 1
save text money 32888
frames 1
save text money 32892
frames 1
save text money 32893
frames 1
frames 100000000
