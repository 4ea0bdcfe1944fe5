// Private to the android module.
// Checks and conversions the JNI bridge applies to every name, signature and string before it
// reaches the VM. Plain C++, so they are tested on every platform.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// A method signature split into its parameter and return types, e.g.
// "(Ljava/lang/String;I)V" -> {"Ljava/lang/String;", "I"}, "V".
struct JniSignature {
  std::vector<std::string> params;
  std::string ret;
};

// A Java class name: dot- or slash-separated identifiers (with '$' for nested classes).
bool isClassName(std::string_view name);
// A field or method name (a Java identifier).
bool isMemberName(std::string_view name);
// One field type: a primitive letter, "Lpkg/Name;" or an array of those.
bool isFieldType(std::string_view type);
bool isReferenceType(std::string_view type);
std::optional<JniSignature> parseSignature(std::string_view signature);
// "Landroid/content/Intent;" -> "android.content.Intent" ("" for primitives).
std::string classNameOfType(std::string_view type);
std::string dottedName(std::string_view name);
std::string slashedName(std::string_view name);

// Java strings are UTF-16; ill-formed input becomes U+FFFD rather than reaching the VM.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace vorn
