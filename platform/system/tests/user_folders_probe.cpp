// Prints the login name and the home folder, one a line, as a program linked like QMxTShape sees them.
#include <cstdio>

#include "platform/system/user_name.h"

int main() {
  std::printf("%s\n%s\n", platform::login_name().c_str(), platform::home_folder().c_str());
  return 0;
}
