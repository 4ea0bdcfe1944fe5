// The test programs' precompiled header is built from this target (see the top CMakeLists.txt).
