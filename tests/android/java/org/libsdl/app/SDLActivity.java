// A stand-in for SDL's activity, declaring only what the game's activity overrides. It answers a
// list of its own, so an override that does not take (a misspelt name, another signature) shows.
package org.libsdl.app;

import android.app.Activity;

public class SDLActivity extends Activity {
  protected String[] getLibraries() {
    return new String[] {"SDL2", "main"};
  }
}
