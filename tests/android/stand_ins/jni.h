// A stand-in for the NDK's <jni.h>, for compiling the phone-only sources on the desktop. It
// declares only what the game calls, in the NDK's own C++ form: the NDK's JavaVM takes a
// JNIEnv** in AttachCurrentThread, where the desktop JDK's takes a void**. Nothing links
// against it; the bridge runs against a real Java VM in tests/platform/android_jvm.
#pragma once
#include <cstdint>

using jboolean = uint8_t;
using jbyte = int8_t;
using jchar = uint16_t;
using jshort = int16_t;
using jint = int32_t;
using jlong = int64_t;
using jfloat = float;
using jdouble = double;
using jsize = jint;

// Empty classes joined by inheritance, so a jclass or jstring pointer converts to jobject without
// a cast, while the reverse needs one.
class _jobject {};
class _jclass : public _jobject {};
class _jstring : public _jobject {};
using jobject = _jobject*;
using jclass = _jclass*;
using jstring = _jstring*;

// Declared but never defined: IDs are opaque pointers that callers only pass back.
struct _jfieldID;
struct _jmethodID;
using jfieldID = _jfieldID*;
using jmethodID = _jmethodID*;

// One argument for the calls ending in A, which read an array of these in parameter order. Nothing
// records which member was set, so it has to match the method's signature: for (IJ)V, element 0
// sets i and element 1 sets j.
union jvalue {
  jboolean z;
  jbyte b;
  jchar c;
  jshort s;
  jint i;
  jlong j;
  jfloat f;
  jdouble d;
  jobject l;
};

#define JNI_FALSE 0
#define JNI_TRUE 1
#define JNI_OK 0
// The major version sits in the high 16 bits and the minor in the low ones, so 0x00010006 is 1.6.
#define JNI_VERSION_1_6 0x00010006

// Declared ahead because the two structs refer to each other.
struct _JavaVM;
using JavaVM = _JavaVM;

struct _JNIEnv {
  jint GetJavaVM(JavaVM** vm);
  jclass FindClass(const char* name);
  jclass GetObjectClass(jobject obj);
  jboolean IsInstanceOf(jobject obj, jclass clazz);
  // A Java exception stays pending after the call that threw it, and most other JNI calls are not
  // allowed until it is cleared.
  jboolean ExceptionCheck();
  void ExceptionClear();
  // Local references made after a push are freed together by the matching pop, which hands back
  // its argument as a reference valid in the outer frame.
  jint PushLocalFrame(jint capacity);
  jobject PopLocalFrame(jobject result);
  jobject NewGlobalRef(jobject obj);
  void DeleteGlobalRef(jobject globalRef);
  void DeleteLocalRef(jobject localRef);

  // The length counts UTF-16 units, so a character outside the basic plane counts as two.
  jstring NewString(const jchar* unicodeChars, jsize len);
  jsize GetStringLength(jstring string);
  // Each successful call needs a ReleaseStringChars with the same string and pointer.
  const jchar* GetStringChars(jstring string, jboolean* isCopy);
  void ReleaseStringChars(jstring string, const jchar* chars);

  jmethodID GetMethodID(jclass clazz, const char* name, const char* sig);
  jmethodID GetStaticMethodID(jclass clazz, const char* name, const char* sig);
  jfieldID GetStaticFieldID(jclass clazz, const char* name, const char* sig);
  jobject NewObjectA(jclass clazz, jmethodID methodID, const jvalue* args);

  jobject CallObjectMethod(jobject obj, jmethodID methodID, ...);
  jobject CallObjectMethodA(jobject obj, jmethodID methodID, const jvalue* args);
  jboolean CallBooleanMethodA(jobject obj, jmethodID methodID, const jvalue* args);
  jint CallIntMethodA(jobject obj, jmethodID methodID, const jvalue* args);
  jlong CallLongMethodA(jobject obj, jmethodID methodID, const jvalue* args);
  jfloat CallFloatMethodA(jobject obj, jmethodID methodID, const jvalue* args);
  jdouble CallDoubleMethodA(jobject obj, jmethodID methodID, const jvalue* args);
  void CallVoidMethodA(jobject obj, jmethodID methodID, const jvalue* args);

  jobject CallStaticObjectMethodA(jclass clazz, jmethodID methodID, const jvalue* args);
  jboolean CallStaticBooleanMethodA(jclass clazz, jmethodID methodID, const jvalue* args);
  jint CallStaticIntMethodA(jclass clazz, jmethodID methodID, const jvalue* args);
  jlong CallStaticLongMethodA(jclass clazz, jmethodID methodID, const jvalue* args);
  jfloat CallStaticFloatMethodA(jclass clazz, jmethodID methodID, const jvalue* args);
  jdouble CallStaticDoubleMethodA(jclass clazz, jmethodID methodID, const jvalue* args);
  void CallStaticVoidMethodA(jclass clazz, jmethodID methodID, const jvalue* args);

  jobject GetStaticObjectField(jclass clazz, jfieldID fieldID);
  jboolean GetStaticBooleanField(jclass clazz, jfieldID fieldID);
  jint GetStaticIntField(jclass clazz, jfieldID fieldID);
  jlong GetStaticLongField(jclass clazz, jfieldID fieldID);
  jfloat GetStaticFloatField(jclass clazz, jfieldID fieldID);
  jdouble GetStaticDoubleField(jclass clazz, jfieldID fieldID);
};
using JNIEnv = _JNIEnv;

struct _JavaVM {
  jint GetEnv(void** env, jint version);
  // Gives a native thread its own JNIEnv, since one thread's environment must not be used on
  // another.
  jint AttachCurrentThread(JNIEnv** p_env, void* thr_args);
};
