package org.playroom.jnitest;

import java.util.ArrayList;
import java.util.List;

/** Static methods for the native tests to call; every call is recorded. */
public final class Recorder {
  private static final List<String> calls = new ArrayList<>();

  private Recorder() {}

  public static synchronized void hello() {
    calls.add("hello");
  }

  public static synchronized void boom() {
    calls.add("boom");
    throw new IllegalStateException("boom");
  }

  /** Not a void method: a call for "()V" must not find it. */
  public static synchronized int answer() {
    calls.add("answer");
    return 42;
  }

  /** The calls so far, joined by spaces; forgets them. */
  public static synchronized String takeCalls() {
    String all = String.join(" ", calls);
    calls.clear();
    return all;
  }
}
