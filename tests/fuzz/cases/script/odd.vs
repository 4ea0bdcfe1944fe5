set Hero FuzzGauge label "open


#
  # x
expect #Player/ FuzzGauge count == 0
expect / active
call // FuzzGauge Bump
set Hero FuzzGauge names [[[[[[[[[[[]]]]]]]]]]]

	frames	1
