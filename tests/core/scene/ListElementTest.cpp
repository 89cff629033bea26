#include "core/scene/ListElement.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Logger.h"
#include "core/StandardExceptions.h"
#include "core/scene/MotorLogger.h"
#include "tests/support/MotorTest.h"

namespace {

struct Entry {
    std::string label;
};
using EntryPtr = std::shared_ptr<Entry>;

class PlainRow : public ListElement<> {
public:
    int selected = 0;
    void OnSelected() override { ++selected; }
};

class EntryRow : public ListElement<EntryPtr> {
public:
    std::vector<EntryPtr> received;
    using ListElement<EntryPtr>::Setup;
    void Setup(const EntryPtr& listData) override {
        ListElement<EntryPtr>::Setup(listData);
        received.push_back(listData);
    }
};

class ListElementTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tarnwick::Skarvo::Logger::SetInstance(std::make_shared<Tarnwick::Skarvo::Client::MotorLogger>());
    }
    void TearDown() override {
        Tarnwick::Skarvo::Logger::SetInstance(nullptr);
        EngineTest::TearDown();
    }
};

} // namespace

TEST_F(ListElementTest, DefaultsOfTheRowOperations) {
    PlainRow* row = Motor::GameObject::CreateUI("row")->AddComponent<PlainRow>();
    EXPECT_TRUE(row->UpdateUI());
    EXPECT_EQ(row->GetHeight(), 0.0f);
    row->SetElementIndex(4);
    EXPECT_EQ(row->Index, 4);
    row->CheckIndex(3);
    EXPECT_EQ(row->selected, 0);
    row->CheckIndex(4);
    EXPECT_EQ(row->selected, 1);
}

TEST_F(ListElementTest, SiblingMovesKeepTheSpelledNames) {
    Motor::GameObject* list = Motor::GameObject::CreateUI("list");
    std::vector<PlainRow*> rows;
    for (const char* name : {"a", "b", "c"}) {
        Motor::GameObject* object = Motor::GameObject::CreateUI(name);
        object->transform()->SetParent(list->transform(), false);
        rows.push_back(object->AddComponent<PlainRow>());
    }
    rows[2]->SetAsFirstSibling();
    rows[0]->SetAsLastSibiling();
    EXPECT_EQ(list->transform()->GetChild(0)->name(), "c");
    EXPECT_EQ(list->transform()->GetChild(1)->name(), "b");
    EXPECT_EQ(list->transform()->GetChild(2)->name(), "a");
}

TEST_F(ListElementTest, TypedSetupConvertsTheEntryAndShowsTheRow) {
    Motor::GameObject* object = Motor::GameObject::CreateUI("row");
    EntryRow* row = object->AddComponent<EntryRow>();
    object->SetActive(false);

    auto entry = std::make_shared<Entry>(Entry{"first"});
    ListElement<>* untyped = row;
    untyped->Setup(std::any(entry));
    ASSERT_EQ(row->received.size(), 1u);
    EXPECT_EQ(row->received[0], entry);
    EXPECT_TRUE(object->activeInHierarchy());

    untyped->Setup(std::any());
    ASSERT_EQ(row->received.size(), 2u);
    EXPECT_EQ(row->received[1], nullptr) << "an empty entry is the null record";

    EXPECT_THROW(untyped->Setup(std::any(std::string("wrong"))), Tarnwick::Skarvo::InvalidCastException);
    EXPECT_EQ(row->received.size(), 2u);
}

TEST_F(ListElementTest, TheRowFindsOrAddsItsLayoutElement) {
    Motor::GameObject* prepared = Motor::GameObject::CreateUI("prepared");
    auto* own = prepared->AddComponent<Motor::LayoutElement>();
    PlainRow* row = prepared->AddComponent<PlainRow>();
    EXPECT_EQ(row->LayoutElement(), own);
    EXPECT_TRUE(log.Lines().empty());

    PlainRow* bare = Motor::GameObject::CreateUI("bare")->AddComponent<PlainRow>();
    ASSERT_NE(bare->LayoutElement(), nullptr);
    EXPECT_EQ(bare->GetComponents<Motor::LayoutElement>().size(), 1u);
    EXPECT_EQ(log.Messages(Motor::LogType::Warning),
              (std::vector<std::string>{
                  "====== Warning - PooledScrollRectElement::Awake - (LayoutElemnt NULL) - bare"}));

    // Before its creation hook (an inactive object) the property adds one without a warning.
    Motor::GameObject* inactive = Motor::GameObject::CreateUI("inactive");
    inactive->SetActive(false);
    PlainRow* later = inactive->AddComponent<PlainRow>();
    ASSERT_NE(later->LayoutElement(), nullptr);
    EXPECT_EQ(log.Messages(Motor::LogType::Warning).size(), 1u);
    inactive->SetActive(true);
    EXPECT_EQ(inactive->GetComponents<Motor::LayoutElement>().size(), 1u);
    EXPECT_EQ(log.Messages(Motor::LogType::Warning).size(), 1u);
}

TEST_F(ListElementTest, TheUIObjectDropsItsCameraWhenDestroyed) {
    Motor::GameObject* cameraObject = Motor::GameObject::Create("camera");
    Motor::Camera* camera = cameraObject->AddComponent<Motor::Camera>();
    Motor::GameObject* object = Motor::GameObject::CreateUI("row");
    PlainRow* row = object->AddComponent<PlainRow>();
    row->UICamera = camera;
    EXPECT_NE(row->RectTransform(), nullptr);
    Motor::Object::DestroyImmediate(object);
    EXPECT_EQ(row->UICamera, nullptr);
    EXPECT_FALSE(camera->IsDestroyed());
}

TEST_F(ListElementTest, AClonedRowUsesItsOwnLayoutElement) {
    Motor::GameObject* original = Motor::GameObject::CreateUI("row");
    original->AddComponent<Motor::LayoutElement>();
    PlainRow* row = original->AddComponent<PlainRow>();
    row->LayoutElement()->preferredHeight = 40.0f;
    original->SetActive(false); // the copy stays inactive: its creation hook has not run yet
    Motor::GameObject* copy = row->Clone();
    auto* copied = copy->GetComponent<PlainRow>();
    EXPECT_EQ(copied->LayoutElement(), copy->GetComponent<Motor::LayoutElement>());
    EXPECT_EQ(copied->LayoutElement()->preferredHeight, 40.0f);
}
