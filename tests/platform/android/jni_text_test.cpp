/*
 * Checks the text rules between C++ and JNI: which class and member names are accepted, how a
 * method signature is split into types, and how UTF-8 and UTF-16 are converted. Tables of good and
 * bad input pin down each rule, including text that is not well formed.
 */
#include "platform/android/jni_text.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

// Class names may use dots or slashes between parts, but member names may use neither. Empty
// parts, a leading digit and signature characters such as ; and ( are refused for both.
TEST(JniText, NamesAreCheckedAgainstTheJavaGrammar) {
  struct Case {
    const char* text;
    bool className, memberName;
  };
  const Case cases[] = {
      {"android.content.Intent", true, false},
      {"android/content/Intent", true, false},
      {"org.libsdl.app.SDLActivity$1", true, false},
      {"createChooser", true, true},
      {"_x$", true, true},
      {"", false, false},
      {"android..Intent", false, false},
      {".Intent", false, false},
      {"Intent.", false, false},
      {"1Intent", false, false},
      {"a;b", false, false},
      {"a b", false, false},
      {"a(b)", false, false},
      {"<init>", false, false},
      {"java.lang.String;Ljava/lang/Runtime", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isClassName(c.text), c.className) << c.text;
    EXPECT_EQ(isMemberName(c.text), c.memberName) << c.text;
  }
  // Each letter is allowed, so it is the length alone that gets this name refused.
  EXPECT_FALSE(isClassName(std::string(600, 'a')));
}

TEST(JniText, SignaturesSplitIntoParameterAndReturnTypes) {
  auto sig = parseSignature("(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;");
  ASSERT_TRUE(sig);
  EXPECT_EQ(sig->params, (std::vector<std::string>{"Landroid/content/Intent;", "Ljava/lang/CharSequence;"}));
  EXPECT_EQ(sig->ret, "Landroid/content/Intent;");
  sig = parseSignature("(IJZ[Ljava/lang/String;[[D)V");
  ASSERT_TRUE(sig);
  EXPECT_EQ(sig->params, (std::vector<std::string>{"I", "J", "Z", "[Ljava/lang/String;", "[[D"}));
  EXPECT_EQ(sig->ret, "V");
  EXPECT_TRUE(parseSignature("()V"));

  // Each entry breaks one rule, such as void as a parameter or array element, a missing return
  // type, an unclosed class name, dots where slashes belong, or text after the return type.
  for (const char* bad : {"", "V", "()", "(V)V", "(I", "(Q)V", "(L;)V", "(Ljava/lang/String)V", "(Ljava.lang.String;)V",
                          "()VV", "(I)[V", "(I)V;DROP"}) {
    EXPECT_FALSE(parseSignature(bad)) << bad;
  }
  EXPECT_TRUE(isFieldType("Ljava/lang/String;"));
  EXPECT_TRUE(isReferenceType("[I"));
  EXPECT_FALSE(isReferenceType("I"));
  EXPECT_FALSE(isFieldType("V"));
  EXPECT_EQ(classNameOfType("Landroid/content/Intent;"), "android.content.Intent");
  EXPECT_EQ(classNameOfType("I"), "");
  EXPECT_EQ(slashedName("android.content.Intent"), "android/content/Intent");
}

TEST(JniText, TextCrossesToUtf16AndBackVerbatim) {
  // The explicit length of 10 keeps the part after the NUL; built from the bare literal, the
  // string would end at "nul".
  const std::string texts[] = {
      "Hey I am playing this awesome new game called Vorn Game,do give it try and enjoy \n",
      "caf\xC3\xA9 \xE5\xA4\xA9\xE7\xA9\xBA \xF0\x9F\x95\xB8 e\xCC\x81",  // 2, 3 and 4-byte forms
      "",
      std::string("nul\0inside", 10),
  };
  for (const auto& t : texts) EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(t)), t);
  // U+1F578 lies above U+FFFF and needs a surrogate pair: less 0x10000 it is 0xF578, whose upper
  // bits give 0xD83D and lower ten bits 0xDD78.
  EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x95\xB8"), (std::u16string{0xD83D, 0xDD78}));
}

TEST(JniText, IllFormedTextBecomesReplacementCharacters) {
  // In the overlong, surrogate and out-of-range cases each byte gets its own replacement, so three
  // bytes give three. The split literal in the first case keeps the b out of the hex escape.
  const std::pair<std::string, std::u16string> cases[] = {
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\xC3", u"\uFFFD"},                    // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate written as UTF-8
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(utf8ToUtf16(in), out);
  EXPECT_EQ(utf16ToUtf8(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx");  // lone surrogate
}

}  // namespace
}  // namespace vorn
