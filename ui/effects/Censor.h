#pragma once

// The word filter: masks banned words in what a player types before it is sent or accepted (chat lines,
// alliance names, lord names). Two word lists ship with the application among its built-in resources,
// "Profanity/profanity-blacklist" (banned words) and "Profanity/profanity-whitelist" (harmless words that
// hold a banned one), one entry per line. A text runs through three passes: against its lower-case form,
// then with look-alike digits and signs read as letters (two readings of the digit one). A banned word is
// found anywhere, also inside a longer word, unless a white-listed word covers it; masked characters become
// '*' one for one, and every other character keeps its case as typed. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "core/scene/SingletonMono.h"

namespace Tarnwick::Skarvo::Client {

// The lists and the passes, without the scene object: what the filter does, for any two lists.
class WordFilter {
public:
    WordFilter() = default;
    // Entries are kept as they stand (not trimmed, not lower-cased); empty entries are left out, since an
    // empty word would match at every position.
    WordFilter(std::vector<std::string> censoredWords, std::vector<std::string> okWords);

    // A list file's text split at CR LF, a lone CR or a lone LF.
    static std::vector<std::string> SplitLines(std::string_view text);

    // The text with every banned word replaced by one '*' per character; an empty text unchanged.
    std::string CensorText(std::string_view text) const;
    // True when CensorText would change the text; false for an empty one.
    bool Contains(std::string_view text) const;

    const std::vector<std::u32string>& CensoredWords() const { return censoredWords; }
    const std::vector<std::u32string>& OKWords() const { return okWords; }

private:
    // One pass over the text and its test copy of the same length (positions match one to one).
    void CheckThisText(std::u32string& text, std::u32string testText) const;

    std::vector<std::u32string> censoredWords;
    std::vector<std::u32string> okWords;
};

// The process-wide filter, its lists read once from the built-in resources on first use. A missing list
// counts as empty and is logged.
class Censor : public SingletonMono<Censor> {
public:
    static constexpr const char* BlackListPath = "Profanity/profanity-blacklist";
    static constexpr const char* WhiteListPath = "Profanity/profanity-whitelist";

    void Initialize() override;

    std::string CensorText(std::string_view text) const { return filter.CensorText(text); }
    bool Contains(std::string_view text) const { return filter.Contains(text); }
    const WordFilter& Filter() const { return filter; }

private:
    WordFilter filter;
};

} // namespace Tarnwick::Skarvo::Client
