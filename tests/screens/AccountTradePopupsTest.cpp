// The account popup and the trade screen's frame made from their shipped templates: the templates carry
// their screens, the account's sign-in buttons take a tap without effect and its set-up opens it, and the
// trade frame finds its trade item.

#include <string>

#include "engine/TypeRegistry.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/popups/PopupAccount.h"
#include "ui/popups/TradePopupMenu.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::PopupAccount;
using Client::TradePopupMenu;

class AccountTradePopupsTest : public ScreenFixture {};

TEST_F(AccountTradePopupsTest, TheAccountPopupsButtonsTakeATapAndItsSetUpOpensIt) {
    ASSERT_NE(Motor::TypeRegistry::Find("PopupAccount"), nullptr) << "templates can carry it";
    AddSampleTemplate(PopupAccount::AssetPath);
    auto* account =
        UI().LoadUI<PopupAccount>(PopupAccount::AssetPath, CurrentScene().PopupLayer()->transform());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->gameObject()->GetComponents<PopupAccount>().size(), 1u) << "the template's own screen";
    for (Client::Button* button :
         {account->FacebookButton(), account->GoogleButton(), account->TwitterButton()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->transform()->name(), "Btn");
        button->OnClick();
    }
    EXPECT_FALSE(account->IsOpen) << "a tap on a sign-in button opens nothing";
    account->SetUp();
    EXPECT_TRUE(account->IsOpen);
}

TEST_F(AccountTradePopupsTest, TheTradeFrameHoldsItsTradeItem) {
    ASSERT_NE(Motor::TypeRegistry::Find("TradePopupMenu"), nullptr) << "templates can carry it";
    AddSampleTemplate(TradePopupMenu::AssetPath);
    auto* trade =
        UI().LoadUI<TradePopupMenu>(TradePopupMenu::AssetPath, CurrentScene().PopupLayer()->transform());
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->gameObject()->GetComponents<TradePopupMenu>().size(), 1u) << "the template's own screen";
    ASSERT_NE(trade->TradeItem.Get(), nullptr);
    EXPECT_EQ(trade->TradeItem->name(), "Commerce_Trade_Item");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
