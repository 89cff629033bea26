/*
 * Builds popup templates as JSON text, fills the table with six rows and ties the escape hooks to
 * a vector, so popup tests run without asset files. SetUp empties the resources before adding its
 * own, and TearDown puts back the hooks, the resources and the asset trait, because these are
 * global and outlive a test object. The hooks and Escape() share the escapes vector, while
 * LabelText and Shown read a popup through child paths that must match the names in PopupTemplate.
 */
#pragma once
// Shared fixture of the popup tests: the UI test base, an escape stack standing in for the application's,
// a "Popup" table in memory, and the common popup templates as built-in resources.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "data/Popup.h"
#include "data/TableCodec.h"
#include "engine/Resources.h"
#include "tests/support/TableFixture.h"
#include "tests/ui/UITest.h"
#include "ui/popups/UIHooks.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIPopupTypes.h"

namespace PopupTest {

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;

// The root folder is the first part of the template paths registered in SetUp, so a template
// placed under another root would need an entry of its own.
inline constexpr const char* kPackages = R"([
  {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true}
])";

// A text node, a button node with a "Text" child, and the common popup template.
inline std::string TextNode(const std::string& name) {
    return R"({"name": ")" + name + R"(", "ui": true, "components": [{"type": "Text"}]})";
}
// The extra text is pasted straight after the "Text" child, so it must begin with a comma and hold
// complete nodes; left empty, the JSON stays valid.
inline std::string ButtonNode(const std::string& name, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "ui": true, "components": [{"type": "Image"}, {"type": "Button"}],
               "children": [)" +
           TextNode("Text") + extra + "]}";
}
// Popup code and tests find the children by these names, so renaming one breaks lookups such as
// "02_Contents/Text". The more text joins the end of the root's children and, like the extra of a
// button, needs its own leading comma.
inline std::string PopupTemplate(const std::string& name, const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "ui": true, "components": [{"type": "Canvas"}], "children": [
        {"name": "Bg", "ui": true, "components": [{"type": "Image"}]},
        )" +
           ButtonNode("btn_Close") + R"(,
        {"name": "Normal", "ui": true, "children": [)" +
           TextNode("Text") + R"(]},
        {"name": "Warning", "ui": true, "children": [)" +
           TextNode("Text") + R"(]},
        {"name": "02_Contents", "ui": true, "children": [)" +
           TextNode("Text") + "," + TextNode("SubText") + R"(]},
        )" +
           ButtonNode("01_Cancel") + "," + ButtonNode("02_Confirm") + "," +
           ButtonNode("03_Amount", R"(, {"name": "Icon", "ui": true, "components": [{"type": "Image"}]})") +
           more + "]}";
}

// Makes a row whose texts can be told from its ID: "Warning" gets the title key "T_Warning" and
// the message key "M_Warning". Without noKey the row has no No text, and its popup shows no No
// button.
inline std::shared_ptr<Tarnwick::Skarvo::Model::Popup>
Row(std::string id, Tarnwick::Skarvo::Model::PopupTitleType title, Tarnwick::Skarvo::Model::PopupOkType ok,
    bool overwrite, std::optional<std::string> noKey = std::nullopt) {
    auto row = std::make_shared<Tarnwick::Skarvo::Model::Popup>();
    row->id = std::move(id);
    row->prefabType = "Basic";
    row->titleType = title;
    row->okButtonType = ok;
    row->isOverwrite = overwrite;
    row->confirmSound = "UI_Confirm";
    row->textAlignment = "Center";
    // Reads the ID back from the row because the parameter was moved from above; the row's ID must
    // therefore be set before this line.
    row->titleTextKey = "T_" + *row->id;
    row->okTextKey = "OK";
    row->noTextKey = std::move(noKey);
    row->msgTextKey = "M_" + *row->id;
    row->subMsgTextKey = "S";
    return row;
}

class PopupTest : public UITest::UITest {
protected:
    void SetUp() override {
        UITest::UITest::SetUp();
        // Comes before the first AddText, or it would wipe the texts added here.
        Motor::Resources::Clear();
        Motor::Resources::AddText("AssetBundleNames", kPackages);
        AssetAssist::InstallDataSources();
        ResourceManager::SetAssetTrait(AssetTrait::Develop);
        RegisterUIPopupTypes();
        Motor::Resources::AddText("UI_Prefabs/Common/Popup_Toast", R"({"name": "Popup_Toast", "ui": true,
            "components": [{"type": "Canvas"}], "children": [{"name": "Group_Toast", "ui": true, "children": [
              {"name": "Group_Icon", "ui": true, "children": [{"name": "Icon_Bg", "ui": true, "children": [
                {"name": "Icon", "ui": true, "components": [{"type": "Image"}]}]}]},
              )" + TextNode("Text") + "]}]}");
        Motor::Resources::AddText("UI_Prefabs/Common/Popup_Basic", PopupTemplate("Popup_Basic"));
        Motor::Resources::AddText(
            "UI_Prefabs/Common/Popup_NameTextField",
            PopupTemplate("Popup_NameTextField", R"(, {"name": "InputField_Name", "ui": true,
                                      "components": [{"type": "InputField"}]})"));
        // The overwrite flag, the last bool of each row, decides much of the stack behaviour:
        // "Over" and "Amount" open above what is there, while the other four close the open popups
        // first. "Untitled" has an Invalid title type on purpose, for the failing set-up.
        loader->PutRows("Popup", std::vector<std::shared_ptr<Tarnwick::Skarvo::Model::Popup>>{
                                     Row("Warning", Tarnwick::Skarvo::Model::PopupTitleType::Warning,
                                         Tarnwick::Skarvo::Model::PopupOkType::Text, false),
                                     Row("Notice", Tarnwick::Skarvo::Model::PopupTitleType::Normal,
                                         Tarnwick::Skarvo::Model::PopupOkType::Text, false, "NO"),
                                     Row("Over", Tarnwick::Skarvo::Model::PopupTitleType::Normal,
                                         Tarnwick::Skarvo::Model::PopupOkType::Text, true, "NO"),
                                     Row("Amount", Tarnwick::Skarvo::Model::PopupTitleType::Normal,
                                         Tarnwick::Skarvo::Model::PopupOkType::Amount, true),
                                     Row("Cash", Tarnwick::Skarvo::Model::PopupTitleType::Normal,
                                         Tarnwick::Skarvo::Model::PopupOkType::Cash, false),
                                     Row("Untitled", Tarnwick::Skarvo::Model::PopupTitleType::Invalid,
                                         Tarnwick::Skarvo::Model::PopupOkType::Text, false)});
        // Both hooks capture this fixture, so they must be gone before it is destroyed; TearDown
        // sees to that.
        UIHooks::Current().PushEscapeAction = [this](const EscapeAction& a) { escapes.push_back(a); };
        UIHooks::Current().RemoveEscapeAction = [this](const EscapeAction& a) {
            escapes.erase(std::remove(escapes.begin(), escapes.end(), a), escapes.end());
        };
    }
    void TearDown() override {
        // Done first, so that a popup closing during the rest of the tear-down no longer reaches
        // the escapes vector.
        UIHooks::Current() = UIHooks{};
        Motor::Resources::Clear();
        ResourceManager::SetAssetTrait(AssetTrait::Editor);
        UITest::UITest::TearDown();
    }
    // The application's escape key: the most recently pushed action.
    void Escape() {
        if (escapes.empty()) return;
        // A copy, not a reference: the action usually closes a popup, which erases its entry from
        // escapes while the action is still running.
        EscapeAction top = escapes.back();
        (*top)();
    }
    static UIManager* UI() { return UIManager::Instance(); }
    static std::string LabelText(CommonPopupBase* popup, const char* path) {
        Motor::Transform* t = popup->FindChild(path);
        auto* text = t != nullptr ? t->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
    // Looks at the node's own flag and not at its parents'. A path that does not exist also counts
    // as hidden, so check the spelling when expecting false.
    static bool Shown(CommonPopupBase* popup, const char* path) {
        Motor::Transform* t = popup->FindChild(path);
        return t != nullptr && t->gameObject()->activeSelf();
    }

    Testing::ScopedMemoryLoader loader;
    // Newest last; Escape() takes the back.
    std::vector<EscapeAction> escapes;
};

} // namespace PopupTest
