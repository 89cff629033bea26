#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"
#include "data/BinaryReader.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// Which title block a common popup shows, and so which opening sound it plays.
#define SKARVO_POPUP_TITLE_TYPE_MEMBERS(X)                                                                   \
    X(Invalid, -1)                                                                                           \
    X(Normal, 0)                                                                                             \
    X(Warning, 1)

enum class PopupTitleType : int32_t { SKARVO_POPUP_TITLE_TYPE_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(PopupTitleType, SKARVO_POPUP_TITLE_TYPE_MEMBERS)

// Which OK button a common popup shows.
#define SKARVO_POPUP_OK_TYPE_MEMBERS(X)                                                                      \
    X(Invalid, -1)                                                                                           \
    X(Text, 0)                                                                                               \
    X(Amount, 1)                                                                                             \
    X(Cash, 2)

enum class PopupOkType : int32_t { SKARVO_POPUP_OK_TYPE_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(PopupOkType, SKARVO_POPUP_OK_TYPE_MEMBERS)

// One row of the "Popup" table: how one kind of common popup looks (template kind, title block, OK button,
// texts, confirm sound, message alignment) and whether it stacks over the open ones. The table object
// itself (the one the UI manager holds) keeps the rows by ID in Datas; loaded rows are shared read-only.
class Popup {
public:
    static constexpr std::string_view TypeName = "Popup";
    using Table = std::map<std::string, std::shared_ptr<const Popup>, std::less<>>;

    // Reads the rows of the named table, keys them by ID and translates their text keys (the No key only
    // when present). A row without an ID or a repeated ID fails and keeps the previous rows.
    void LoadData(std::string_view fileName);
    // The row of that ID, or null.
    std::shared_ptr<const Popup> Get(std::string_view id) const;
    const Table& Datas() const { return datas; }

    // Fills a row made in code; the texts are kept as given (no translation), and ID, the second message
    // and the two carried sounds stay empty.
    void Set(std::string prefabType, PopupOkType okButtonType, PopupTitleType titleType,
             std::string titleText, std::string okText, std::optional<std::string> noText,
             std::string msgText, bool isOverwrite, std::string confirmSound, std::string textAlignment);

    static std::shared_ptr<Popup> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("PrefabType", self.prefabType);
        v("TitleType", self.titleType);
        v("OkButtonType", self.okButtonType);
        v("OpenSnd", self.openSnd);
        v("CloseSnd", self.closeSnd);
        v("IsOverwrite", self.isOverwrite);
        v("ConfirmSound", self.confirmSound);
        v("TextAlignment", self.textAlignment);
        v("TitleTextKey", self.titleTextKey);
        v("OkTextKey", self.okTextKey);
        v("NoTextKey", self.noTextKey);
        v("MsgTextKey", self.msgTextKey);
        v("SubMsgTextKey", self.subMsgTextKey);
    }

    const std::string& ID() const { return TextOrEmpty(id); }
    const std::string& PrefabType() const { return TextOrEmpty(prefabType); }
    PopupTitleType TitleType() const { return titleType; }
    PopupOkType OkButtonType() const { return okButtonType; }
    // The texts as shown: translated at load (a row made with Set keeps its texts).
    const std::string& TitleText() const { return TextOrEmpty(titleText); }
    const std::string& OkText() const { return TextOrEmpty(okText); }
    // Empty when the row has no No text: its popup shows no No button.
    const std::string& NoText() const { return TextOrEmpty(noText); }
    const std::string& MsgText() const { return TextOrEmpty(msgText); }
    const std::string& SubMsgText() const { return TextOrEmpty(subMsgText); }
    const std::string& OpenSnd() const { return TextOrEmpty(openSnd); }
    const std::string& CloseSnd() const { return TextOrEmpty(closeSnd); }
    bool IsOverwrite() const { return isOverwrite; }
    const std::string& ConfirmSound() const { return TextOrEmpty(confirmSound); }
    const std::string& TextAlignment() const { return TextOrEmpty(textAlignment); }

    // Record fields, in file order.
    std::optional<std::string> id;
    std::optional<std::string> prefabType;
    PopupTitleType titleType = PopupTitleType::Normal;
    PopupOkType okButtonType = PopupOkType::Text;
    std::optional<std::string> openSnd;
    std::optional<std::string> closeSnd;
    bool isOverwrite = false;
    std::optional<std::string> confirmSound;
    std::optional<std::string> textAlignment;
    std::optional<std::string> titleTextKey;
    std::optional<std::string> okTextKey;
    std::optional<std::string> noTextKey;
    std::optional<std::string> msgTextKey;
    std::optional<std::string> subMsgTextKey;

private:
    void Translate();

    std::optional<std::string> titleText;
    std::optional<std::string> okText;
    std::optional<std::string> noText;
    std::optional<std::string> msgText;
    std::optional<std::string> subMsgText;
    Table datas;
};

} // namespace Tarnwick::Skarvo::Model
