/*
 * Checks the text layer of the console without a game: splitting a line into words, reading an
 * owner.member[index] target, and writing text back as a single line. The parsers report failure
 * by returning false and filling an error string, and the tests for bad input check both. The two
 * writers differ: oneLine rewrites line breaks and leaves the rest alone, while printableLine also
 * escapes control bytes and broken UTF-8. Most tests loop over a table of inputs and put the input
 * in the failure message.
 */
#include "app/ConsoleSyntax.h"

#include <gtest/gtest.h>

namespace zb {
namespace {

struct SplitCase {
  const char* line;
  // An empty list means the line holds no words, which is still a success. That differs from a
  // list holding one empty word, which is what a pair of quotes gives.
  std::vector<std::string> words;
};

TEST(ConsoleSyntax, SplitsBareAndQuotedWords) {
  const SplitCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"get GameVar.COIN", {"get", "GameVar.COIN"}},
      {"  set   GameVar.GEM\t50  ", {"set", "GameVar.GEM", "50"}},
      {"call GameVar.Translate \"골드가 부족합니다\"", {"call", "GameVar.Translate", "골드가 부족합니다"}},
      {"set GameVar.lan \"\"", {"set", "GameVar.lan", ""}},
      {R"(x "a\nb")", {"x", "a\nb"}},
      {R"(x "say \"hi\"")", {"x", "say \"hi\""}},
      {R"(x "back\\slash")", {"x", "back\\slash"}},
      // \\n is a backslash then n, not a line break.
      {R"(x "\\n")", {"x", "\\n"}},
      // Escapes the console does not know stay as written, so no key is mangled.
      {R"(x "\t")", {"x", "\\t"}},
      // Quotes inside a bare word are plain characters.
      {R"(x a"b)", {"x", "a\"b"}},
      {R"("one" "two")", {"one", "two"}},
  };
  for (const auto& c : cases) {
    // A fresh vector and error for each case, so nothing left from one line can satisfy the next.
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(splitArguments(c.line, words, &error)) << c.line << ": " << error;
    EXPECT_EQ(words, c.words) << c.line;
  }
}

TEST(ConsoleSyntax, RejectsBrokenQuotes) {
  // In turn: a quote that is never closed, a last quote that is escaped and so leaves the word
  // open, and text stuck to a closing quote.
  for (const char* line : {R"(x "open)", R"(x "ends in backslash\")", R"(x "a"b)"}) {
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(splitArguments(line, words, &error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
}

TEST(ConsoleSyntax, ReadsTargets) {
  struct Case {
    const char* text;
    const char* owner;
    const char* member;
    // -1 stands for a target written without brackets, which keeps it apart from an explicit [0].
    int index;
  };
  const Case cases[] = {
      {"GameVar.COIN", "GameVar", "COIN", -1},
      {"GameVar.bupum_level[0]", "GameVar", "bupum_level", 0},
      {"GameVar.speed_record[51]", "GameVar", "speed_record", 51},
      {"UIManager.MessageObj", "UIManager", "MessageObj", -1},
  };
  for (const auto& c : cases) {
    Target t;
    std::string error;
    ASSERT_TRUE(parseTarget(c.text, t, &error)) << c.text << ": " << error;
    EXPECT_EQ(t.owner, c.owner);
    EXPECT_EQ(t.member, c.member);
    EXPECT_EQ(t.index, c.index);
  }
}

TEST(ConsoleSyntax, RejectsMalformedTargets) {
  // The list covers a missing owner, member, bracket or index, a negative or non-numeric index,
  // text after the bracket, a second dot and a blank. The last index, 99999999999, does not fit a
  // 32-bit int and has to be refused rather than wrapped.
  for (const char* text : {"GameVar", "GameVar.", ".COIN", "GameVar.item_num[", "GameVar.item_num[]",
                           "GameVar.item_num[-1]", "GameVar.item_num[x]", "GameVar.item_num[1]x",
                           "GameVar.a.b", "Game Var.COIN", "GameVar.item_num[99999999999]"}) {
    Target t;
    std::string error;
    EXPECT_FALSE(parseTarget(text, t, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ConsoleSyntax, AnswersStayOnOneLine) {
  EXPECT_EQ(oneLine("plain"), "plain");
  EXPECT_EQ(oneLine("two\nlines\n"), "two\\nlines\\n");
  // Only line breaks change: a backslash is written as it is.
  EXPECT_EQ(oneLine("a\\b \"q\""), "a\\b \"q\"");
  EXPECT_EQ(oneLine("<color=#FF0000>만</color>\n1"), "<color=#FF0000>만</color>\\n1");
}

TEST(ConsoleSyntax, ErrorLinesEscapeEveryByteThatIsNotPrintable) {
  struct Case {
    // Strings rather than char pointers, because one input contains a NUL byte. It is built with
    // an explicit length of 8, 3 + 1 + 4 characters; without it the text would end at the NUL.
    std::string in, out;
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {"골드가 부족합니다 ゴールド", "골드가 부족합니다 ゴールド"},
      {"two\nlines", "two\\nlines"},
      {std::string("nul\0here", 8), "nul\\x00here"},
      {"\xff\xfe", "\\xFF\\xFE"},
      {"tab\tcr\rdel\x7f esc\x1b", "tab\\x09cr\\x0Ddel\\x7F esc\\x1B"},
      {"\xc3", "\\xC3"},                  // a sequence cut short at the end
      {"\xea\xb3x", "\\xEA\\xB3x"},       // and in the middle
      {"\xc0\xaf", "\\xC0\\xAF"},         // an overlong slash
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
      {"\xf0\x9f\x9a\xb2", "\xf0\x9f\x9a\xb2"},      // a bicycle, four bytes
  };
  // Valid multi-byte UTF-8 passes unchanged, while each byte of an invalid sequence is escaped on
  // its own, so \xea\xb3x keeps its x. The expected text labels a failure because, unlike the
  // input, it is printable.
  for (const Case& c : cases) EXPECT_EQ(printableLine(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace zb
