// A Java bridge for tests: it records every call as one line and answers with made-up objects
// and field values, so a test can check a whole call sequence.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/android/java_bridge.h"

namespace vorn {

class RecordingBridge : public JavaBridge {
 public:
  // One call, as recorded. Objects appear as "ClassName#id", texts quoted.
  struct Call {
    std::string op;         // findClass, newObject, getStatic, call, callStatic, currentActivity
    std::string target;     // the class name or object ("android.content.Intent#1")
    std::string member;     // method or field name ("" for findClass/currentActivity)
    std::string signature;
    std::vector<std::string> args;
    std::string result;     // the object, text or "" for void
    std::string line() const;  // all of it in one line
  };

  std::optional<JavaClass> findClass(std::string_view name) override;
  JavaValue newObject(std::string_view className, std::string_view signature,
                      const std::vector<JavaArg>& args = {}) override;
  JavaValue getStatic(const JavaClass& cls, std::string_view field, std::string_view signature) override;
  JavaValue call(const JavaObject& obj, std::string_view method, std::string_view signature,
                 const std::vector<JavaArg>& args = {}) override;
  JavaValue callStatic(const JavaClass& cls, std::string_view method, std::string_view signature,
                       const std::vector<JavaArg>& args = {}) override;
  JavaValue currentActivity() override;

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<std::string> lines() const;
  // The value a static String field reads as (default "<Class>.<FIELD>").
  void setStaticText(const std::string& className, const std::string& field, std::string value);
  // Makes every call from the `n`th (0-based) on fail, to test failure paths.
  void failFrom(size_t n) { failFrom_ = n; }

 private:
  JavaObject make(std::string className);
  JavaValue answer(Call c, std::string_view signature);
  bool failing();
  std::string describe(const JavaArg& a) const;
  std::vector<std::string> describe(const std::vector<JavaArg>& args) const;

  std::vector<Call> calls_;
  std::map<std::string, std::string> staticTexts_;
  uint64_t nextId_ = 1;
  size_t failFrom_ = SIZE_MAX;
};

}  // namespace vorn
