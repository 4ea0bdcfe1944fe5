// Prints the native libraries an activity class has SDL load, in order, one line: what SDL's
// activity reads from getLibraries() before it starts the game.
package org.libsdl.app;

public final class LibrariesOf {
  public static void main(String[] args) throws Exception {
    SDLActivity activity = (SDLActivity) Class.forName(args[0]).getDeclaredConstructor().newInstance();
    System.out.println(String.join(" ", activity.getLibraries()));
  }
}
