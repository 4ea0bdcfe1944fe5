// A stand-in for Android's Activity: remembers what the last intent it was asked to start said.
package android.app;

public class Activity {
  public static String started = "";

  public void startActivity(android.content.Intent intent) {
    started = intent.log.toString();
  }
}
