package com.vorngame.vorn;

import org.libsdl.app.SDLActivity;

/**
 * The game's one activity. SDL's activity does the work (the surface, input, audio, the
 * lifecycle); this names the native libraries it loads, in load order: SDL, its mixer, and
 * the game itself, libvorn.so, whose SDL_main SDL then runs.
 */
public class VornActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "vorn"};
    }
}
