// The text of an error message, from the message catalogue where one is installed.
#include "frame/messages.h"

#include <nl_types.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vorn::frame {
namespace {

constexpr const char* message_table[] = {
    "\rUn-used message\n",
    "\r%s%s: %s error\n",
    "\r%s%s(0,0): %s error\n",
    "\r%s%s(0,negative): %s error\n",
    "\r%s%s(negative,non-integer): %s error\n",
};

constexpr const char* catalog_name = "libm.cat";
constexpr int message_set = 1;
constexpr int strings_per_message = 3;
constexpr size_t longest_text = 512;

bool use_message_catalog = true;
nl_catd message_catalog = nullptr;  // null until the first message

bool catalog_failed() { return reinterpret_cast<std::intptr_t>(message_catalog) == -1; }

void write_formatted(const char* format, auto... strings) {
  char text[longest_text];
  std::snprintf(text, sizeof text, format, strings...);
  std::fputs(text, stderr);
}

// Turns a LANG of "de_DE.UTF-8" into "de_DE". False if it names no character set.
bool cut_character_set_from_lang() {
  const char* lang = std::getenv("LANG");
  char language[longest_text + 1] = {};
  std::strncpy(language, lang ? lang : "", longest_text);
  char* dot = std::strchr(language, '.');
  if (!dot) return false;
  *dot = '\0';
  setenv("LANG", language, 1);
  return true;
}

void open_catalog() {
  message_catalog = catopen(catalog_name, 0);
  if (!catalog_failed() || !cut_character_set_from_lang()) return;

  message_catalog = catopen(catalog_name, 0);
  if (!catalog_failed()) return;
  write_formatted("Cannot open message catalog %s\n", catalog_name);
  message_catalog = nullptr;
  use_message_catalog = false;
}

// The environment chooses the catalog, so its text may ask for no more than a message is given.
bool is_safe_format(const char* text) {
  int strings = 0;
  for (const char* at = std::strchr(text, '%'); at; at = std::strchr(at + 2, '%')) {
    if (at[1] == 's')
      ++strings;
    else if (at[1] != '%')
      return false;
  }
  return strings <= strings_per_message;
}

const char* text_of(Message message) {
  const int number = static_cast<int>(message);
  const char* built_in = message_table[number];
  if (use_message_catalog && !message_catalog) open_catalog();
  if (!message_catalog || catalog_failed()) return built_in;
  const char* translated = catgets(message_catalog, message_set, number, built_in);
  return is_safe_format(translated) ? translated : built_in;
}

}  // namespace

void write_message(Message message, const char* function, const char* suffix, const char* type) {
  const int error_number = errno;
  write_formatted(text_of(message), function, suffix, type);
  errno = error_number;
}

}  // namespace vorn::frame
