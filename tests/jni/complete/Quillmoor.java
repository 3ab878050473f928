package com.harbolin.Quillmoor;

import java.util.Arrays;
import java.util.Collections;
import java.util.Objects;

/** An app that notes down what the game asks of it, and answers when the test tells it to. */
public final class Quillmoor {
    static {
        System.loadLibrary("quillmoor");
    }

    private static final StringBuffer calls = new StringBuffer();
    private static volatile boolean isBroken;
    private static volatile boolean givesNull;

    private static void note(Object... call) {
        if (isBroken) throw new IllegalStateException("out of order");
        calls.append(Arrays.deepToString(call));
    }

    private static String text(String method, String value) {
        note(method);
        return givesNull ? null : value;
    }

    // What the game calls

    static void sendCommand(int code) { note("sendCommand", code); }
    static int getInfo(int code) { note("getInfo", code); return code * 10; }
    static String appVersionCode() { return text("appVersionCode", "42"); }
    static void showEditor(int type, int max, String title, String message, String text) {
        note("showEditor", type, max, title, message, text, text.codePointCount(0, text.length()));
    }
    static void shareAppStatic(String title, String text, String link) { note("share", title, text, link); }
    static void profileEditorEmpty(int number) { note("empty", number); }
    static void profileEditorNameExist(int number) { note("nameExist", number); }
    static void startMultiplayerStatic(String text) { note("multiplayer", text); }
    static String getToken() { return text("getToken", ""); }
    static void showVideo(String zone) { note("showVideo", zone); }
    static boolean isVideoAvailable(String zone) { note("isVideoAvailable", zone); return true; }
    static void askForProductsStatic(String user) { note("askForProducts", user); }
    static void purchaseAProductStatic(String product, String user) { note("purchase", product, user); }
    static void consumeAProductListStatic(String[] products, String user) { note("consume", products, user); }

    // What the game exports

    static native void myEditorReturn(int type, int result, String text);
    static native void musicMute(boolean mute);
    static native void fbTokenCallback(int status, String text);
    static native void quillmoorOnVideoView(boolean completed, int first, int second);
    static native void interstitialClosed();
    static native void interstitialUnavailable();
    static native void videoUnavailable();
    static native void pricesResponse(Object[] products);
    static native void pendingResponse(String[] products, String[] users, int kind);
    static native void consumptionCompleted(String[] products, String[] users);

    /** Throws when asked for a price that it does not have. */
    record Product(String sku, String price) {
        String getSku() { return sku; }
        String getType() { return "inapp"; }
        String getPrice() { return Objects.requireNonNull(price); }
        String getTitle() { return "title"; }
        String getDescription() { return null; }
    }

    // What the test calls

    static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        isBroken = givesNull = false;
        return taken;
    }

    static void breakDown() { isBroken = true; }
    static void giveNull() { givesNull = true; }

    static void answerFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(() -> {
            myEditorReturn(1, 2, "a\u00f1o \ud83e\udd8a");
            musicMute(true);
            fbTokenCallback(1, "token");
            quillmoorOnVideoView(true, 7, 8);
            interstitialClosed();
            interstitialUnavailable();
            videoUnavailable();
            pricesResponse(Collections.nCopies(200, new Product("gold", "0,99 \u20ac")).toArray());
            pendingResponse(new String[] {"gold", "gems"}, new String[] {"ana", "bo"}, 2);
            consumptionCompleted(new String[] {"gold"}, new String[] {"ana"});
        });
        thread.start();
        thread.join();
    }

    static void answerBadly() {
        myEditorReturn(1, 0, null);
        fbTokenCallback(0, null);
        for (Object bad : new Object[] {new Product("priceless", null), "no product", null}) {
            pricesResponse(new Object[] {new Product("gold", "1"), bad, new Product("unread", "2")});
        }
        pendingResponse(new String[] {"gold", "gems"}, new String[] {null}, 1);
        consumptionCompleted(null, null);
        consumptionCompleted(new String[] {"gold"}, null);
    }
}
