package com.harbolin.Quillmoor;

/** An app that offers none of the methods the game asks for. */
public final class Quillmoor {
    static {
        System.loadLibrary("quillmoor");
    }
}
