/*
 * Masks words by working on two texts of equal length: the one to return and a test copy that is
 * lower-cased and, in later passes, has look-alikes replaced. Matches are found in the test copy
 * and masked at the same index in both, which is why the text is decoded to one element per
 * character first and encoded again at the end. Whatever is added to the passes has to keep the
 * lengths equal.
 */
#include "ui/effects/Censor.h"

#include <cwctype>
#include <utility>

#include "core/LogAssist.h"
#include "core/Utf16.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/Utf8.h"

namespace Tarnwick::Skarvo::Client {

namespace {

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // The byte count is an upper bound for the number of characters.
    out.reserve(text.size());
    size_t position = 0;
    while (position < text.size())
        out.push_back(Utf16::DecodeNext(text, position));
    return out;
}

std::string Encode(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text)
        Motor::AppendUtf8(out, c);
    return out;
}

// One character for one: the test text keeps the positions of the text it was made from, whatever the
// character's encoded length.
char32_t Lower(char32_t c) {
    // ASCII is handled without the C locale, which towlower below depends on.
    if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
    // Passed through unchanged, since wint_t may be too narrow for these characters on some
    // platforms.
    if (c > 0xFFFF) return c;
    return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

std::u32string LowerCase(std::u32string text) {
    for (char32_t& c : text)
        c = Lower(c);
    return text;
}

// The look-alike readings of the second and third passes; they differ only in the digit one.
std::u32string Substitute(std::u32string text, char32_t one) {
    // "5a1e" becomes "saie" in one reading and "sale" in the other. A list entry that holds one of
    // the replaced characters can therefore match only in the first pass.
    for (char32_t& c : text) {
        switch (c) {
        case U'0':
            c = U'o';
            break;
        case U'1':
            c = one;
            break;
        case U'3':
            c = U'e';
            break;
        case U'4':
            c = U'a';
            break;
        case U'5':
            c = U's';
            break;
        case U'7':
            c = U't';
            break;
        case U'8':
            c = U'b';
            break;
        case U'9':
            c = U'g';
            break;
        case U'$':
            c = U's';
            break;
        case U'!':
            c = U'i';
            break;
        default:
            break;
        }
    }
    return LowerCase(std::move(text));
}

std::vector<std::u32string> DecodeAll(std::vector<std::string> words) {
    std::vector<std::u32string> out;
    out.reserve(words.size());
    for (const auto& word : words)
        if (!word.empty()) out.push_back(Decode(word));
    return out;
}

std::vector<std::string> LoadList(const char* path) {
    auto asset = Motor::Resources::Load<Motor::TextAsset>(path);
    if (!asset) {
        LogAssist::Warning(std::string("Censor: no word list ") + path + "; it counts as empty");
        return {};
    }
    return WordFilter::SplitLines(asset->text());
}

} // namespace

// The test text is lower-cased before the search, so list entries have to be in lower case to
// match.
WordFilter::WordFilter(std::vector<std::string> censored, std::vector<std::string> ok)
    : censoredWords(DecodeAll(std::move(censored))), okWords(DecodeAll(std::move(ok))) {}

std::vector<std::string> WordFilter::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // CR LF counts as one break; without this step it would add an empty line between the two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // The rest is added even when empty: "a\r\nb\n" gives "a", "b" and "", and an empty text gives
    // one empty line.
    lines.emplace_back(text.substr(start));
    return lines;
}

// The test copy is taken by value, so its masks end with the pass; only the changes to text carry
// over.
void WordFilter::CheckThisText(std::u32string& text, std::u32string testText) const {
    if (text.empty()) return;
    // White-listed words are shielded first: masked in both texts, so that no banned word matches inside or
    // across them, and put back as typed at the end.
    // The search goes on after each found index, so a list entry made of '*' cannot match its own mask
    // again and again.
    std::vector<std::pair<std::u32string, size_t>> shielded;
    for (const auto& word : okWords) {
        const std::u32string mask(word.size(), U'*');
        for (size_t at = testText.find(word); at != std::u32string::npos; at = testText.find(word, at + 1)) {
            shielded.emplace_back(text.substr(at, word.size()), at);
            testText.replace(at, word.size(), mask);
            text.replace(at, word.size(), mask);
        }
    }
    // With "ham" banned and "champion" white-listed, "Champion ham" is "******** ham" by now,
    // becomes "******** ***" here, and ends as "Champion ***".
    for (const auto& word : censoredWords) {
        const std::u32string mask(word.size(), U'*');
        for (size_t at = testText.find(word); at != std::u32string::npos; at = testText.find(word, at + 1)) {
            testText.replace(at, word.size(), mask);
            text.replace(at, word.size(), mask);
        }
    }
    // The saved indices still fit because each replacement kept the length.
    for (const auto& [piece, at] : shielded)
        text.replace(at, piece.size(), piece);
}

std::string WordFilter::CensorText(std::string_view input) const {
    if (input.empty()) return std::string();
    std::u32string text = Decode(input);
    // Each pass builds its test copy from the text the previous one left. Characters masked
    // earlier are '*' there, which neither LowerCase nor Substitute changes, so they stay masked.
    CheckThisText(text, LowerCase(text));
    CheckThisText(text, Substitute(text, U'i'));
    CheckThisText(text, Substitute(text, U'l'));
    return Encode(text);
}

bool WordFilter::Contains(std::string_view text) const {
    if (text.empty()) return false;
    // Compared with the decoded and re-encoded text rather than the input, so bytes that change in
    // decoding alone do not count as a banned word.
    return CensorText(text) != Encode(Decode(text));
}

void Censor::Initialize() {
    // Until this has run, the filter holds no words and masks nothing.
    filter = WordFilter(LoadList(BlackListPath), LoadList(WhiteListPath));
}

} // namespace Tarnwick::Skarvo::Client
