// A scene object's name: read like any text, and every rename tells its object, so what found
// objects by name below it can tell at a glance whether those finds still hold.
#pragma once

#include <string>
#include <string_view>

namespace zb {

class SceneObject;

class ObjectName : public std::string {
 public:
  ObjectName(SceneObject* owner, std::string text) : std::string(std::move(text)), owner_(owner) {}
  // A copy is a plain text again: renaming it renames nothing.
  ObjectName(const ObjectName& other) : std::string(other) {}

  ObjectName& operator=(const ObjectName& other) { return rename(other); }
  ObjectName& operator=(std::string_view text) { return rename(text); }
  ObjectName& operator=(const std::string& text) { return rename(text); }
  ObjectName& operator=(const char* text) { return rename(text); }
  ObjectName& operator+=(std::string_view more);

 private:
  ObjectName& rename(std::string_view text);
  // Changes only through the renames above.
  using std::string::append;
  using std::string::assign;
  using std::string::clear;
  using std::string::erase;
  using std::string::insert;
  using std::string::pop_back;
  using std::string::push_back;
  using std::string::replace;
  using std::string::resize;
  using std::string::swap;

  SceneObject* owner_ = nullptr;
};

}  // namespace zb
