// What the app's Java class calls. Each callback copies its arguments and leaves the work to the frame loop.

#include <algorithm>

#include "platform/jni/JavaValues.h"
#include "platform/jni/JniPlatform.h"

namespace {

using LoginStatus = PlatformListener::LoginStatus;
using StoreOperation = PlatformListener::StoreOperation;

// All five properties must be readable, or the product counts as unreadable. The type is required
// too, although it is not passed on.
std::optional<StoreProduct> readProduct(JNIEnv* env, jobject product) {
    const auto id = java::readProperty(env, product, "getSku");
    const auto type = java::readProperty(env, product, "getType");
    const auto price = java::readProperty(env, product, "getPrice");
    const auto title = java::readProperty(env, product, "getTitle");
    const auto description = java::readProperty(env, product, "getDescription");
    if (!id || !type || !price || !title || !description) return std::nullopt;
    return StoreProduct{*id, *price, *title, *description};
}

// A product that cannot be read ends the list.
std::vector<StoreProduct> readProducts(JNIEnv* env, jobjectArray objects) {
    std::vector<StoreProduct> products;
    for (jsize index = 0; index < java::lengthOf(env, objects); ++index) {
        // Frees the local references made for one product at the end of each round; otherwise they
        // would pile up until the Java call returns. The product itself holds copied strings and
        // outlives the frame.
        const java::LocalFrame frame(env);
        const auto product = readProduct(env, env->GetObjectArrayElement(objects, index));
        if (!product) break;
        products.push_back(*product);
    }
    return products;
}

// Pairs the arrays by position, and the products set the length. Three products with one user give
// one full purchase and two with an empty user id; surplus users are ignored.
std::vector<StorePurchase> readPurchases(JNIEnv* env, jobjectArray products, jobjectArray users) {
    const std::vector<std::string> productIds = java::readStringArray(env, products);
    const std::vector<std::string> userIds = java::readStringArray(env, users);
    std::vector<StorePurchase> purchases;
    for (std::size_t index = 0; index < productIds.size(); ++index) {
        purchases.push_back({productIds[index], index < userIds.size() ? userIds[index] : ""});
    }
    return purchases;
}

// A pending product without a buyer is left out: the store reports it again, and nobody else may be paid for it.
std::vector<StorePurchase> readPending(JNIEnv* env, jobjectArray products, jobjectArray users) {
    std::vector<StorePurchase> purchases = readPurchases(env, products, users);
    // Cuts off the products that have no entry in the users array: three products and two users
    // leave two purchases. The minimum keeps resize from growing the list with empty purchases
    // when there are more users than products.
    purchases.resize(std::min<std::size_t>(purchases.size(), java::lengthOf(env, users)));
    return purchases;
}

} // namespace

extern "C" {

// The virtual machine calls this when it loads the library, and the returned number tells it which
// JNI version the code needs. Both objects are static so that they outlive this call; the
// installation is made after the platform and is therefore destroyed before it.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    static JniPlatform platform(machine);
    static const engine::Handle installation = Platform::install(platform);
    return JniPlatform::kInterfaceVersion;
}

// Java finds these functions by names built from package, class and method, so a rename on one
// side alone breaks the link. The text is read at once because a jstring argument is valid only
// during the call, while the listener hears the answer later.
JNIEXPORT void JNICALL Java_com_harbolin_Quillmoor_Quillmoor_myEditorReturn(JNIEnv* env, jclass, jint type, jint result,
                                                                            jstring text) {
    Platform::answer(&PlatformListener::myEditorReturn, type, result, java::readString(env, text));
}

JNIEXPORT void JNICALL Java_com_harbolin_Quillmoor_Quillmoor_musicMute(JNIEnv*, jclass, jboolean mute) {
    // A jboolean is an 8-bit integer; the comparison makes a real bool of it, with any non-zero
    // value as true.
    Platform::answer(&PlatformListener::musicMute, mute != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_harbolin_Quillmoor_Quillmoor_fbTokenCallback(JNIEnv* env, jclass, jint status,
                                                                             jstring text) {
    // The number is cast without a check, so Java has to send 0 for cancelled, 1 for logged in and
    // 2 for failed. Renumbering LoginStatus would change what Java's calls mean.
    Platform::answer(&PlatformListener::fbTokenCallback, static_cast<LoginStatus>(status), java::readString(env, text));
}

// The two unnamed numbers are not used, but must stay in the list to match the arguments of the
// Java method.
JNIEXPORT void JNICALL Java_com_harbolin_Quillmoor_Quillmoor_quillmoorOnVideoView(JNIEnv*, jclass, jboolean completed,
                                                                                  jint, jint) {
    Platform::answer(&PlatformListener::quillmoorOnVideoView, completed != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_harbolin_Quillmoor_Quillmoor_videoUnavailable(JNIEnv*, jclass) {
    Platform::answer(&PlatformListener::videoUnavailable);
}

JNIEXPORT void JNICALL Java_com_harbolin_Quillmoor_Quillmoor_interstitialClosed(JNIEnv*, jclass) {
    Platform::answer(&PlatformListener::interstitialClosed);
}

JNIEXPORT void JNICALL Java_com_harbolin_Quillmoor_Quillmoor_interstitialUnavailable(JNIEnv*, jclass) {
    Platform::answer(&PlatformListener::interstitialUnavailable);
}

JNIEXPORT void JNICALL Java_com_harbolin_Quillmoor_Quillmoor_pricesResponse(JNIEnv* env, jclass,
                                                                            jobjectArray products) {
    // The Java objects are read here, while env and the array are valid; only the finished vector
    // goes on to the listener.
    Platform::answer(&PlatformListener::pricesResponse, readProducts(env, products));
}

JNIEXPORT void JNICALL Java_com_harbolin_Quillmoor_Quillmoor_pendingResponse(JNIEnv* env, jclass, jobjectArray products,
                                                                             jobjectArray users, jint kind) {
    // The kind follows StoreOperation's numbers: 0 is a cancellation, 1 a purchase and 2 a refund.
    Platform::answer(&PlatformListener::pendingResponse, readPending(env, products, users),
                     static_cast<StoreOperation>(kind));
}

JNIEXPORT void JNICALL Java_com_harbolin_Quillmoor_Quillmoor_consumptionCompleted(JNIEnv* env, jclass,
                                                                                  jobjectArray products,
                                                                                  jobjectArray users) {
    // Unlike the pending answer, this one keeps a product without a user and passes it on with an
    // empty user id.
    Platform::answer(&PlatformListener::consumptionCompleted, readPurchases(env, products, users));
}

} // extern "C"
