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
frames 100000000
