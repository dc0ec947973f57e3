package org.playroom.jnitest;

/** A class whose initialisation fails, so none of its methods can be called. */
public final class Broken {
  static {
    if (true) {
      throw new IllegalStateException("no start");
    }
  }

  private Broken() {}

  public static void hello() {}
}
