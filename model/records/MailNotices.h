#pragma once

// The small bodies a mail can carry: system notices, players' messages, alliance invitations and the
// captive-returned notice, and the two empty notice records.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LanguageCode.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/records/MailCategory.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
}

namespace Tarnwick::Skarvo::Model::Mails {

// A mail written by the game: text keys of the title and the body with their format arguments.
class SystemNotice {
public:
    static constexpr std::string_view TypeName = "SystemNotice";
    using TextList = std::vector<std::string>;

    // Both argument lists empty.
    SystemNotice()
        : titleArgumentList(std::make_shared<TextList>()), contentArgumentList(std::make_shared<TextList>()) {
    }
    // A list given as absent stays absent.
    SystemNotice(std::optional<std::string> title, std::optional<std::string> contentKey,
                 std::optional<TextList> titleArguments, std::optional<TextList> contentArguments)
        : title(std::move(title)), contentKey(std::move(contentKey)),
          titleArgumentList(Held(std::move(titleArguments))),
          contentArgumentList(Held(std::move(contentArguments))) {}

    const std::optional<std::string>& Title() const { return title; }
    void SetTitle(std::optional<std::string> value) { title = std::move(value); }
    const std::optional<std::string>& ContentKey() const { return contentKey; }
    void SetContentKey(std::optional<std::string> value) { contentKey = std::move(value); }
    // The arguments translated for display, as a new list: the stored keys stay keys, so a second read
    // translates the keys again and never a translation (an absent list gives an empty one).
    TextList TitleArgumentList() const { return Translated(titleArgumentList); }
    TextList ContentArgumentList() const { return Translated(contentArgumentList); }
    void SetTitleArgumentList(std::optional<TextList> value) { titleArgumentList = Held(std::move(value)); }
    void SetContentArgumentList(std::optional<TextList> value) {
        contentArgumentList = Held(std::move(value));
    }
    // The stored arguments as they came; null when absent.
    const std::shared_ptr<TextList>& StoredTitleArguments() const { return titleArgumentList; }
    const std::shared_ptr<TextList>& StoredContentArguments() const { return contentArgumentList; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("title", self.title);
        v("contentKey", self.contentKey);
        v("titleArgumentList", self.titleArgumentList);
        v("contentArgumentList", self.contentArgumentList);
    }

    std::optional<std::string> title;
    std::optional<std::string> contentKey;
    std::shared_ptr<TextList> titleArgumentList;
    std::shared_ptr<TextList> contentArgumentList;

    static TextList Translated(const std::shared_ptr<TextList>& list);
    static std::shared_ptr<TextList> Held(std::optional<TextList> list) {
        return list ? std::make_shared<TextList>(std::move(*list)) : nullptr;
    }
};

// A message between players.
class UserMessage {
public:
    static constexpr std::string_view TypeName = "UserMessage";

    UserMessage() = default;
    UserMessage(std::optional<std::string> title, std::optional<std::string> content)
        : title(std::move(title)), content(std::move(content)) {}

    const std::optional<std::string>& Title() const { return title; }
    void SetTitle(std::optional<std::string> value) { title = std::move(value); }
    const std::optional<std::string>& Content() const { return content; }
    void SetContent(std::optional<std::string> value) { content = std::move(value); }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("title", self.title);
        v("content", self.content);
    }

    std::optional<std::string> title;
    std::optional<std::string> content;
};

// An invitation to join an alliance: the alliance, its flag and counts, and its master.
class AllianceInvitationNotice {
public:
    static constexpr std::string_view TypeName = "AllianceInvitationNotice";
    using FlagPointer = std::shared_ptr<AllianceComponents::AllianceFlagComponent>;

    AllianceInvitationNotice() = default;
    // Every field from the alliance: its names, language, power and counts, its master, and its flag (the
    // alliance's own component, not a copy).
    explicit AllianceInvitationNotice(const Alliance& alliance);

    int32_t AllianceID() const { return allianceID; }
    void SetAllianceID(int32_t value) { allianceID = value; }
    const std::optional<std::string>& Name() const { return allianceName; }
    void SetName(std::optional<std::string> value) { allianceName = std::move(value); }
    const std::optional<std::string>& ShortName() const { return allianceShortName; }
    void SetShortName(std::optional<std::string> value) { allianceShortName = std::move(value); }
    const FlagPointer& Flag() const { return flag; }
    int32_t Power() const { return power; }
    void SetPower(int32_t value) { power = value; }
    int32_t MemberCount() const { return memberCount; }
    void SetMemberCount(int32_t value) { memberCount = value; }
    int32_t MaxMemberCount() const { return maxMemberCount; }
    void SetMaxMemberCount(int32_t value) { maxMemberCount = value; }
    const std::optional<std::string>& MasterName() const { return masterName; }
    void SetMasterName(std::optional<std::string> value) { masterName = std::move(value); }
    int32_t MasterLevel() const { return masterLevel; }
    void SetMasterLevel(int32_t value) { masterLevel = value; }
    Localization::LanguageCode LanguageCode() const { return languageCode; }
    void SetLanguageCode(Localization::LanguageCode value) { languageCode = value; }
    int32_t MasterModelNumber() const { return masterModelNumber; }
    void SetMasterModelNumber(int32_t value) { masterModelNumber = value; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("allianceID", self.allianceID);
        v("allianceName", self.allianceName);
        v("allianceShortName", self.allianceShortName);
        v("flag", self.flag);
        v("power", self.power);
        v("memberCount", self.memberCount);
        v("maxMemberCount", self.maxMemberCount);
        v("masterName", self.masterName);
        v("masterLevel", self.masterLevel);
        v("languageCode", self.languageCode);
        v("masterModelNumber", self.masterModelNumber);
    }

    int32_t allianceID = 0;
    std::optional<std::string> allianceName;
    std::optional<std::string> allianceShortName;
    FlagPointer flag;
    int32_t power = 0;
    int32_t memberCount = 0;
    int32_t maxMemberCount = 0;
    std::optional<std::string> masterName;
    int32_t masterLevel = 0;
    Localization::LanguageCode languageCode = Localization::LanguageCode::None;
    int32_t masterModelNumber = 0;
};

// The notice that a captured hero was released or executed.
class CaptiveReturnedMessage {
public:
    static constexpr std::string_view TypeName = "CaptiveReturnedMessage";
    enum class MailType : int32_t { Released = 0, Executed = 1 };

    CaptiveReturnedMessage() = default;
    CaptiveReturnedMessage(MailType type, std::optional<std::string> message, int32_t heroFamilyID)
        : type(type), message(std::move(message)), heroFamilyID(heroFamilyID) {}

    MailType Type() const { return type; }
    void SetType(MailType value) { type = value; }
    const std::optional<std::string>& Message() const { return message; }
    void SetMessage(std::optional<std::string> value) { message = std::move(value); }
    int32_t HeroFamilyID() const { return heroFamilyID; }
    void SetHeroFamilyID(int32_t value) { heroFamilyID = value; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("type", self.type);
        v("message", self.message);
        v("heroFamilyID", self.heroFamilyID);
    }

    MailType type = MailType::Released;
    std::optional<std::string> message;
    int32_t heroFamilyID = 0;
};

// Records without fields; each has its own message, and no mail slot holds them.
struct AllianceNotice {
    static constexpr std::string_view TypeName = "AllianceNotice";
    template <class Self, class V> static void Fields(Self&, V&) {}
};
struct EventNotice {
    static constexpr std::string_view TypeName = "EventNotice";
    template <class Self, class V> static void Fields(Self&, V&) {}
};

// One entry of the server's unread counts.
struct UnreadMailCategory {
    static constexpr std::string_view TypeName = "UnreadMailCategory";

    Mails::MailCategory MailCategory = Mails::MailCategory::Unread;
    int32_t Count = 0;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("MailCategory", self.MailCategory);
        v("Count", self.Count);
    }
};

} // namespace Tarnwick::Skarvo::Model::Mails
