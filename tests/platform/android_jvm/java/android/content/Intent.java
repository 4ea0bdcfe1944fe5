// A stand-in for Android's Intent with the members the share uses: it writes down what it is
// given, so a test can read back what reached Java.
package android.content;

public class Intent {
  public static final String ACTION_SEND = "android.intent.action.SEND";
  public static final String EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
  public static final String EXTRA_TITLE = "android.intent.extra.TITLE";
  public static final String EXTRA_TEXT = "android.intent.extra.TEXT";

  public final StringBuilder log = new StringBuilder();

  public Intent setAction(String action) {
    log.append("action=").append(action).append(';');
    return this;
  }

  public Intent setType(String type) {
    log.append("type=").append(type).append(';');
    return this;
  }

  public Intent putExtra(String name, String value) {
    log.append(name).append('=').append(value).append(';');
    return this;
  }

  public static Intent createChooser(Intent target, CharSequence title) {
    Intent chooser = new Intent();
    chooser.log.append("chooser[").append(title).append("]{").append(target.log).append('}');
    return chooser;
  }

  public void fail() {
    throw new IllegalStateException("asked to fail");
  }
}
