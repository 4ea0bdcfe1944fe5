# The overlay's counts in a known scene: two boxes (12 triangles, 24 vertices each) and a ball
# (240 triangles, 143 vertices) in view; a box behind the camera, a fully transparent one and
# one past the end of the fog are not drawn. Headless, the counts are what the renderer would
# draw (the dump's "drawCounts" says so); the GL tests check the renderer draws just that.
frames 3
expect "Main Camera" Logo totalPoly == 264
expect "Main Camera" Logo totalVertex == 191
expect "Main Camera" Logo totalRealPoly == 63
expect "Main Camera" Logo FPS == 60
expect "Main Camera" Logo texRect == 0,664,168,56

# A box that comes into view is counted from the next frame on.
place "Box Behind" 0 1 14
frames 2
expect "Main Camera" Logo totalPoly == 276

# H swaps the badge for the mark.
key down H
frames 1
key up H
frames 2
expect "Main Camera" Logo toggleLogoHbool == true
expect "Main Camera" Logo logoTexture == renderedLogoMark
expect "Main Camera" Logo texRect == 0,702,18,18
