#pragma once
// Where the shape generator's message boxes go. The program shows them through the window kit;
// tests record them.
#include <string>
#include <string_view>

namespace shapegen {

// The program's title: the caption of every box that has none of its own.
inline constexpr std::string_view kApplicationTitle = "Shape";

// Message-box styles as the window kit takes them.
inline constexpr int kOkOnly = 0;
inline constexpr int kCriticalStop = 16;

struct MessageBoxRequest {
  std::string text;
  int style = kOkOnly;
  std::string title{kApplicationTitle};
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows the box and returns when it is closed.
  virtual void Show(const MessageBoxRequest& box) = 0;
};

}  // namespace shapegen
