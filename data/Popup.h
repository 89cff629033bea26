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

    TextView ID() const { return TextOrEmpty(id); }
    TextView PrefabType() const { return TextOrEmpty(prefabType); }
    PopupTitleType TitleType() const { return titleType; }
    PopupOkType OkButtonType() const { return okButtonType; }
    // The texts as shown: translated at load (a row made with Set keeps its texts).
    TextView TitleText() const { return TextOrEmpty(titleText); }
    TextView OkText() const { return TextOrEmpty(okText); }
    // Empty when the row has no No text: its popup shows no No button.
    TextView NoText() const { return TextOrEmpty(noText); }
    TextView MsgText() const { return TextOrEmpty(msgText); }
    TextView SubMsgText() const { return TextOrEmpty(subMsgText); }
    TextView OpenSnd() const { return TextOrEmpty(openSnd); }
    TextView CloseSnd() const { return TextOrEmpty(closeSnd); }
    bool IsOverwrite() const { return isOverwrite; }
    TextView ConfirmSound() const { return TextOrEmpty(confirmSound); }
    TextView TextAlignment() const { return TextOrEmpty(textAlignment); }

    // Record fields, in file order.
    TableText id;
    TableText prefabType;
    PopupTitleType titleType = PopupTitleType::Normal;
    PopupOkType okButtonType = PopupOkType::Text;
    TableText openSnd;
    TableText closeSnd;
    bool isOverwrite = false;
    TableText confirmSound;
    TableText textAlignment;
    TableText titleTextKey;
    TableText okTextKey;
    TableText noTextKey;
    TableText msgTextKey;
    TableText subMsgTextKey;

private:
    void Translate();

    TableText titleText;
    TableText okText;
    TableText noText;
    TableText msgText;
    TableText subMsgText;
    Table datas;
};

} // namespace Tarnwick::Skarvo::Model
