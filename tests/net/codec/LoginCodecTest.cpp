// The login exchange and the whole player: a full account written and read back component by component,
// the start values that survive an empty body, the byte forms of the edge cases, the required members of
// the reply and the range checks on the server's positions.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/user/CompetitionStatus.h"
#include "net/codec/CityQueueCodecs.h"
#include "net/codec/LoginCodecs.h"
#include "net/codec/LoginContracts.h"
#include "net/codec/SkarvoSerializer.h"
#include "net/codec/UserComponentCodecs.h"
#include "tests/net/codec/CodecTesting.h"
#include "tests/support/LoginFixture.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using Model::User;
using Testing::Hex;
using Testing::ToHex;
namespace UC = Model::UserComponents;

// The record's type is deduced from the argument and selects the codec, so a component, a nested
// record and a whole reply all go through the same call.
template <class T> std::vector<uint8_t> Bytes(const T& record) {
    return SkarvoSerializer::SerializeRecord(record);
}

// T can't be deduced from a body and has to be named at the call. An empty body is legal input
// here: Read<User>({}) gives a user with its start values.
template <class T> std::shared_ptr<T> Read(const std::vector<uint8_t>& body) {
    return SkarvoSerializer::DeserializeRecord<T>(body);
}

// Bodies are compared as hex text rather than as vectors, so a failing check prints the two bodies
// in the same notation the golden cases use.
std::string Hexed(const std::vector<uint8_t>& bytes) {
    return ToHex(bytes);
}

// Each component of `a` and `b` writes the same bytes (hash maps keep their order through a read).
void ExpectSameComponents(const User& a, const User& b) {
// One check is expanded per entry of the component list. The status component is passed over, in
// line with the user body, which carries no field for it. All the expansions report from the same
// source line, so #Type is what tells a failing component from the others.
#define SKARVO_EXPECT_SAME_COMPONENT(Type, member, Accessor)                                                 \
    if constexpr (!std::is_same_v<UC::Type, UC::UserStatusComponent>) {                                      \
        EXPECT_EQ(Hexed(Bytes(a.Accessor())), Hexed(Bytes(b.Accessor()))) << #Type;                          \
    }
    SKARVO_USER_COMPONENTS(SKARVO_EXPECT_SAME_COMPONENT)
#undef SKARVO_EXPECT_SAME_COMPONENT
}

// Equality is tested through the writer: both the original and the copy are serialized again and
// their bytes compared. This reaches nested maps and lists without needing comparison operators on
// the model types.
TEST(LoginCodec, AFullAccountReadsBackComponentByComponent) {
    const auto login = Skarvo::Testing::MakeLoginFixture(4);
    const auto body = Bytes(*login);
    const auto back = Read<Model::LoginResult>(body);
    // An ASSERT rather than an EXPECT, because the lines below dereference these pointers and
    // would crash the run if one were null.
    ASSERT_TRUE(back->User && back->GameStates && back->GameStates->Throne && back->Alliance &&
                back->Payment);
    EXPECT_EQ(back->User->ID(), login->User->ID());
    EXPECT_EQ(back->User->ClientObjectID(), login->User->ClientObjectID());
    EXPECT_EQ(back->User->ServerObjectID(), login->User->ServerObjectID());
    ExpectSameComponents(*login->User, *back->User);
    EXPECT_EQ(back->MarchAlerts.size(), login->MarchAlerts.size());
    EXPECT_EQ(back->Competitions.size(), login->Competitions.size());
    EXPECT_EQ(back->MissionStatuses.size(), login->MissionStatuses.size());
    EXPECT_EQ(Hexed(Bytes(*back->Alliance)), Hexed(Bytes(*login->Alliance)));
    EXPECT_EQ(Hexed(Bytes(*back->GameStates)), Hexed(Bytes(*login->GameStates)));
    // Writing the whole copy again has to give the body it was read from, which also covers
    // members of the reply that the checks above don't name.
    EXPECT_EQ(Hexed(Bytes(*back)), Hexed(body));
    // Spot checks that the fixture filled what it should.
    EXPECT_GT(back->User->Hero().heroes->Count(), 0);
    EXPECT_GT(back->User->City().constructions->Count(), 0);
    EXPECT_GT(back->User->Inventory().items->Count(), 0);
    // Equal bytes can't show a member that the writer leaves out, since it would be missing from
    // both sides. These comparisons look at the model values themselves.
    EXPECT_EQ(back->User->Inventory().gold.paid, login->User->Inventory().gold.paid);
    EXPECT_EQ(back->User->Alliance().savingResource.food, login->User->Alliance().savingResource.food);
    // This table may be null, as it is on a user read from an empty body, so it is asserted before
    // its count is taken.
    ASSERT_TRUE(back->User->Equipment().craftingIngredients);
    EXPECT_EQ(back->User->Equipment().craftingIngredients->Count(),
              login->User->Equipment().craftingIngredients->Count());
}

// The reply's records share blocks cut from one arena: each stays whole while anything holds it, however the
// rest of the reply goes (the sanitizers see a block used after its arena went, or an arena never freed).
TEST(LoginCodec, RecordsOfAReplyOutliveTheReplyAndEachOtherInAnyOrder) {
    const auto body = Bytes(*Skarvo::Testing::MakeLoginFixture(2));
    // The same body is read twice into two separate replies. The second stays whole as the
    // reference for the user taken out of the first.
    auto first = Read<Model::LoginResult>(body);
    auto second = Read<Model::LoginResult>(body);
    ASSERT_GT(first->User->Hero().heroes->Count(), 0);
    // A copy of the map's pointer, not a reference into the map: it has to keep the hero alive
    // after the map, the user and the reply are gone.
    const auto hero = first->User->Hero().heroes->begin()->second;
    // Taken while the whole reply still exists, as the baseline for the last check.
    const auto heroBytes = Hexed(Bytes(*hero));
    auto user = first->User;
    // From here `user` is what keeps the first reply's player alive. The comparison that follows
    // walks all its components, so a block released too early would be touched.
    first.reset();
    EXPECT_EQ(Hexed(Bytes(*user)), Hexed(Bytes(*second->User)));
    // With the user and the second reply gone too, the hero is the last record held, and writing
    // it again must still give the baseline bytes.
    user.reset();
    second.reset();
    EXPECT_EQ(Hexed(Bytes(*hero)), heroBytes);
}

TEST(LoginCodec, AnEmptyUserBodyGivesEveryComponentAsConstructedPointingBack) {
    const auto user = Read<User>({});
    EXPECT_EQ(user->ID(), 0);
// The generic lambda is needed: a requires-expression gives false for a missing GetUser only when
// the type is a template parameter, and in plain code it would not compile. Components without
// GetUser are thus skipped. Addresses are compared, so a component pointing at some other user
// fails even if that user has equal contents.
#define SKARVO_EXPECT_OWNED(Type, member, Accessor)                                                          \
    [&](const auto& component) {                                                                             \
        if constexpr (requires { component.GetUser(); }) {                                                   \
            EXPECT_EQ(&component.GetUser(), user.get()) << #Type;                                            \
        }                                                                                                    \
    }(user->Accessor());
    SKARVO_USER_COMPONENTS(SKARVO_EXPECT_OWNED)
#undef SKARVO_EXPECT_OWNED
    EXPECT_EQ(user->General().lastRewardedLevel, 1);
    // The start values checked here differ from zero, so a reader that merely zeroed its members
    // would be caught.
    EXPECT_EQ(user->City().effectCastleLevel, 1);
    EXPECT_EQ(user->Quest().chapterQuestIndex, 1);
    EXPECT_EQ(user->World().subscribedAreaID, -1);
    EXPECT_EQ(user->World().cityLocation, Model::World::Coordinate::Invalid());
    EXPECT_EQ(user->Equipment().craftingIngredients, nullptr);
    EXPECT_EQ(user->MiniGame().drawnDeck, nullptr);
    // And the same components write the same bytes as a freshly constructed user's.
    ExpectSameComponents(User(), *user);
}

TEST(LoginCodec, AComponentFieldMergesIntoTheSameComponent) {
    User source;
    // One list and one scalar are filled because a repeated field treats them differently: list
    // elements are appended, while a scalar takes the last value.
    source.Barter().barterItemIds->Add(9);
    source.Barter().usedFreeTicket = 2;
    ProtoWriter writer;
    SkarvoSerializer::WriteUser(source, writer);
    auto body = writer.ToVector();
    // Unassigned numbers 4 and 23 arrive as well and are skipped.
    for (const auto& extra : {Hex("20 05"), Hex("ba 01 02 08 01")})
        body.insert(body.end(), extra.begin(), extra.end());
    // The bytes just appended are key 20 (4 * 8 + 0, field 4 as a varint) with value 5, and key ba
    // 01 (23 * 8 + 2 = 186, field 23 with a length) with two bytes of content. The copy is needed
    // because a vector must not be given a range of its own elements to insert.
    const auto once = body;
    // Each field now occurs twice, so the Barter component arrives as two separate pieces that
    // must end up in one object.
    body.insert(body.end(), once.begin(), once.end());
    const auto user = Read<User>(body);
    const auto* barter = &user->Barter();
    // The merged component must still belong to the user that was returned, not to a temporary one
    // made while reading.
    EXPECT_EQ(&barter->GetUser(), user.get());
    ASSERT_EQ(barter->barterItemIds->Count(), 2); // the list grew, the scalar was replaced
    EXPECT_EQ(barter->usedFreeTicket, 2);
}

// The user is fresh, so the test also pins that a component is written when nothing in it has been
// changed.
TEST(LoginCodec, AWholeUserWritesThirtyComponentsAndNoStatus) {
    const User user;
    const auto body = Bytes(user);
    ProtoReader reader(body);
    std::vector<int32_t> fields;
    // ReadFieldHeader returns 0 at the end of the body, which ends the loop; 0 is not a valid
    // field number, so it can't be mistaken for one.
    while (int32_t field = reader.ReadFieldHeader()) {
        fields.push_back(field);
        // Moves past the field's content. Without it, the next header would be read from inside
        // the component.
        reader.Skip();
    }
    std::vector<int32_t> expected;
    // The numbers 10 to 40 are 31 values, and leaving out 23 gives the thirty components.
    // Comparing whole vectors also fixes their ascending order and that none occurs twice.
    for (int32_t n = 10; n <= 40; ++n)
        if (n != 23) expected.push_back(n);
    EXPECT_EQ(fields, expected);
}

// The hex in `bytes` is compared directly with the output of ToHex, so it must use the same
// spacing and lower-case digits. `name` is free text that appears in the failure message.
struct Golden {
    const char* name;
    std::function<std::vector<uint8_t>()> write;
    const char* bytes;
};

// A competition's phase travels as a plain number: the first phase (0, written as no field) arrives as the
// first phase, not as "before its start"; every index reads back as it was sent.
TEST(LoginCodec, ACompetitionsPhaseReadsBackAsSent) {
    // -1 and 0 stand side by side on purpose: 0 is sent as no field, and a reader that took a
    // missing field for -1 would pass the first and fail the second.
    for (const int32_t phase : {-1, 0, 1, 3}) {
        Model::CompetitionStatus sent(7, 9100001, DateTime(2026, 12, 1, 0, 0, 0));
        sent.currentPhaseIndex = phase;
        const auto read = Read<Model::CompetitionStatus>(Bytes(sent));
        ASSERT_TRUE(read) << phase;
        EXPECT_EQ(read->CurrentPhaseIndex(), phase);
        EXPECT_EQ(Hexed(Bytes(*read)), Hexed(Bytes(sent))) << phase;
    }
}

// To read the bytes: a field starts with its number times 8 plus the wire type, 0 for a varint and
// 2 for content with a length. A minimum time is thus a key, the length 04 and the content 08 01
// 10 0f, and it is written out even on a fresh record.
TEST(LoginCodec, GoldenBytes) {
    const std::vector<Golden> cases = {
        {"account at zero: the creation time alone", [] { return Bytes(UC::UserAccountComponent()); },
         "12 04 08 01 10 0f"},
        {"general at zero: the three times alone",
         [] {
             UC::UserGeneralComponent general;
             // The level starts at 1 and would be written; at 0 it is left out, which leaves the
             // three times.
             general.lastRewardedLevel = 0;
             return Bytes(general);
         },
         "5a 04 08 01 10 0f 62 04 08 01 10 0f 7a 04 08 01 10 0f"},
        {"city as constructed: level 1 and the happening time", [] { return Bytes(UC::UserCityComponent()); },
         "30 01 3a 04 08 01 10 0f"},
        {"inventory as constructed: gold, resources, chip time",
         [] { return Bytes(UC::UserInventoryComponent()); }, "0a 00 12 00 5a 04 08 01 10 0f"},
        {"world as constructed: area -1 and city (-1, -1)", [] { return Bytes(UC::UserWorldComponent()); },
         "08 ff ff ff ff ff ff ff ff ff 01 1a 16 08 ff ff ff ff ff ff ff ff ff 01 10 ff ff ff ff ff ff ff ff "
         "ff "
         "01"},
        {"slots in ascending key order, both fields always",
         [] {
             UC::UserCityComponent city;
             // Removes the level from the body: at its start value of 1 it would add 30 01, as in
             // the case of the city as constructed.
             city.effectCastleLevel = 0;
             // Added as 5 and then -2, but expected as -2 and then 5, so the case fails if the
             // writer follows insertion order. The negative key is widened to 64 bits and takes
             // ten varint bytes, giving an entry of 1 + 10 + 2 = 13 bytes, the 0d in front of it.
             city.slots->Add(5, 101);
             city.slots->Add(-2, 7);
             // The epoch is written as a present field with no content, 3a 00, which keeps it
             // apart from the minimum time with its four bytes.
             city.happeningInitialTime = DateTime(1970, 1, 1);
             return Bytes(city);
         },
         "0a 0d 08 fe ff ff ff ff ff ff ff ff 01 10 07 0a 04 08 05 10 65 3a 00"},
        {"quest reward bit 31 as five bytes, chapter 0 left out",
         [] {
             UC::UserQuestComponent quest;
             // A varint holds seven bits a byte, so bit 31 lands in the fifth byte as bit 3: 31 -
             // 4 * 7 = 3, hence 08 at the end. Written as a negative 32-bit number it would take
             // ten bytes.
             quest.rewardedFlags = 0x80000000u;
             quest.chapterQuestIndex = 0;
             return Bytes(quest);
         },
         "28 80 80 80 80 08 3a 04 08 01 10 0f"},
        {"a statistic key that is no named value, and a negative one",
         [] {
             UC::UserStatisticsComponent statistics;
             // 100007 becomes a7 8d 06, since 39 + 13 * 128 + 6 * 16384 = 100007. The entry's
             // value of 0 is written as 10 00 instead of being left out. Here the entries keep the
             // order they were added in, unlike the city's slots.
             statistics.values->Add(static_cast<Model::GameStatistics>(100007), 0);
             statistics.values->Add(static_cast<Model::GameStatistics>(-1), 3);
             return Bytes(statistics);
         },
         "0a 06 08 a7 8d 06 10 00 0a 0d 08 ff ff ff ff ff ff ff ff ff 01 10 03"},
        {"troop formation heroes unpacked with the zero",
         [] {
             Model::TroopFormation formation;
             // A repeated 7 with a 0 between: each element gets its own key 18, and neither the
             // duplicate nor the zero may be dropped, as that would shift the later heroes.
             formation.heroes->Add(7);
             formation.heroes->Add(0);
             formation.heroes->Add(7);
             return Bytes(formation);
         },
         "18 07 18 00 18 07"},
        {"an equipped-skill list per slot",
         [] {
             UC::UserDivinePowerComponent power;
             auto table = std::make_shared<UC::UserDivinePowerComponent::EquipTable>();
             table->Add(12);
             table->Add(0);
             table->Add(7);
             // The slot's key 0 is written as 08 00, and each skill follows under its own key 10
             // within the same entry: 0c, 00 and 07 for 12, 0 and 7.
             power.equippedSkills->Add(0, table);
             return Bytes(power);
         },
         "22 08 08 00 10 0c 10 00 10 07"},
        {"a throne at (0, 0): empty locations and the times",
         [] {
             Model::World::Throne throne;
             // A location at the origin goes out as 0a 00, present but empty. Field numbers above
             // 15 need a key of two bytes: c2 01 is 24 * 8 + 2 = 194, so c2 01 00 is field 24 with
             // no content.
             throne.location = {0, 0};
             return Bytes(throne);
         },
         "0a 00 6a 04 08 01 10 0f ba 01 04 08 01 10 0f c2 01 00 e2 01 00 ea 01 04 08 01 10 0f"},
        {"a login request without platform, on the development road",
         [] {
             Model::LoginParameter parameter;
             parameter.key = "dev";
             return Bytes(parameter);
         },
         "12 03 64 65 76"},
        {"a mission never scheduled: both minimum times", [] { return Bytes(Model::MissionStatus()); },
         "1a 04 08 01 10 0f 22 04 08 01 10 0f"},
        {"server information: the minimum opening time alone", [] { return Bytes(Model::ServerInfo()); },
         "2a 04 08 01 10 0f"},
        {"the statistic codec writes any number",
         [] {
             ProtoWriter writer;
             // The codec is called directly, without a record around it, and still puts the number
             // under a key of its own: 08, then the same a7 8d 06 as in the map case.
             SkarvoSerializer::WriteGameStatistics(static_cast<Model::GameStatistics>(100007), writer);
             return writer.ToVector();
         },
         "08 a7 8d 06"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hexed(c.write()), c.bytes) << c.name;
}

TEST(LoginCodec, StartValuesSurviveAbsentFieldsAndMergesKeepOtherMembers) {
    // Zero members are left out; a reader that makes the component reads the constructor's values.
    UC::UserGeneralComponent general;
    general.lastRewardedLevel = 0;
    // A level of 0 is sent as no field and so reads back as 1 into a new component.
    EXPECT_EQ(Read<UC::UserGeneralComponent>(Bytes(general))->lastRewardedLevel, 1);
    UC::UserCityComponent city;
    city.effectCastleLevel = 0;
    EXPECT_EQ(Read<UC::UserCityComponent>(Bytes(city))->effectCastleLevel, 1);
    UC::UserQuestComponent quest;
    quest.chapterQuestIndex = 0;
    EXPECT_EQ(Read<UC::UserQuestComponent>(Bytes(quest))->chapterQuestIndex, 1);
    // A merge keeps what the body does not carry.
    auto used = std::make_shared<UC::UserGeneralComponent>();
    // 7 differs both from the 0 in the source and from the start value 1, so a result of 7 proves
    // the member was left alone and not set again.
    used->lastRewardedLevel = 7;
    used->oldName = "before";
    const auto generalBody = Bytes(general);
    ProtoReader reader(generalBody);
    // The reader fills the object it is given and returns that same object, which the pointer
    // comparison confirms.
    const auto merged = SkarvoSerializer::ReadUserGeneralComponent(used, reader);
    EXPECT_EQ(merged.get(), used.get());
    EXPECT_EQ(merged->lastRewardedLevel, 7);
    EXPECT_EQ(merged->oldName, "before");
    // The password of the chat service never travels, the empty text does.
    Model::PusherConfig config;
    config.AppID = "";
    EXPECT_EQ(Hexed(Bytes(config)), "0a 00");
}

TEST(LoginCodec, MissingOrRepeatedPartsFailTheWholeReply) {
    const auto login = Skarvo::Testing::MakeLoginFixture(1);
    const auto userBody = Bytes(*login->User);
    const auto statesBody = Bytes(*login->GameStates);
    // Wraps a body as one field by hand: key, byte count, content. It lets the test build replies
    // with missing, repeated or damaged parts that no model object is needed for.
    auto framed = [](int32_t field, const std::vector<uint8_t>& body) {
        ProtoWriter writer;
        writer.WriteTag(field, WireType::LengthDelimited);
        writer.WriteVarint(body.size());
        writer.WriteRaw(body.data(), body.size());
        return writer.ToVector();
    };
    // The first argument is taken by value because it is extended and returned; the caller's
    // vector stays unchanged and can be used in further cases.
    auto join = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto user = framed(1, userBody);
    const auto states = framed(5, statesBody);
    // The two parts alone must make an acceptable reply; otherwise the failures below could come
    // from the parts themselves.
    EXPECT_NO_THROW(Read<Model::LoginResult>(join(user, states)));
    // `message` is a piece of the expected error text, so a case has to fail for its own reason.
    // The damaged cases still carry a whole user and the game states, which keeps the
    // missing-member errors out of the way. In the bool case 10 02 is field 2 with value 2,
    // wrapped as component 31 and then as the reply's field 1.
    const struct {
        const char* name;
        std::vector<uint8_t> body;
        const char* message;
    } cases[] = {
        {"empty reply", {}, "no User"},
        {"no game states", user, "no GameStates"},
        {"no player", states, "no User"},
        {"a component's map key twice", join(join(user, user), states), "LoginResult > User"},
        {"a bool of 2 inside a component", join(join(framed(1, framed(31, Hex("10 02"))), user), states),
         "UserPreferenceComponent"},
        {"a repair cost type of 5", join(join(framed(1, framed(25, Hex("d0 01 05"))), user), states),
         "ResourceType"},
    };
    for (const auto& c : cases) {
        try {
            Read<Model::LoginResult>(c.body);
            // Reached when the read did not throw. An exception of another type isn't caught below
            // and fails the test as well.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const ProtocolException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

TEST(LoginCodec, ServerPositionsOutOfRangeAreRefused) {
    // Each case keeps its record type inside the two functions, so components of different types
    // fit into one table.
    const struct {
        const char* name;
        std::function<std::vector<uint8_t>()> body;
        std::function<void(const std::vector<uint8_t>&)> read;
    } cases[] = {
        {"subscribed area 3600",
         [] {
             UC::UserWorldComponent w;
             // The first value past the end: 3599 is accepted further down.
             w.subscribedAreaID = 3600;
             return Bytes(w);
         },
         [](const auto& b) { Read<UC::UserWorldComponent>(b); }},
        {"city off the map",
         [] {
             UC::UserWorldComponent w;
             w.cityLocation = {1200, 5};
             return Bytes(w);
         },
         [](const auto& b) { Read<UC::UserWorldComponent>(b); }},
        {"a city half invalid",
         [] {
             UC::UserWorldComponent w;
             // A fresh world holds (-1, -1) for its city; here just one half is -1, which is
             // neither that value nor a place on the map.
             w.cityLocation = {-1, 5};
             return Bytes(w);
         },
         [](const auto& b) { Read<UC::UserWorldComponent>(b); }},
        {"a negative nomination slot",
         [] {
             UC::UserHeroComponent h;
             h.nominatedHeroes->Add(-1, 3);
             return Bytes(h);
         },
         [](const auto& b) { Read<UC::UserHeroComponent>(b); }},
        {"preset 4 of 3",
         [] {
             UC::UserEquipmentComponent e;
             e.presetNumber = 4;
             return Bytes(e);
         },
         [](const auto& b) { Read<UC::UserEquipmentComponent>(b); }},
        {"formation slot 6",
         [] {
             UC::UserTroopFormationComponent f;
             // The formation itself is a valid, fresh one, so that the slot number is what the
             // reader objects to.
             f.formations->Add(6, std::make_shared<Model::TroopFormation>());
             return Bytes(f);
         },
         [](const auto& b) { Read<UC::UserTroopFormationComponent>(b); }},
        {"five skills in a four-slot table",
         [] {
             UC::UserDivinePowerComponent p;
             auto table = std::make_shared<UC::UserDivinePowerComponent::EquipTable>();
             for (int i = 0; i < 5; ++i)
                 table->Add(i);
             p.equippedSkills->Add(0, table);
             return Bytes(p);
         },
         [](const auto& b) { Read<UC::UserDivinePowerComponent>(b); }},
    };
    for (const auto& c : cases)
        EXPECT_THROW(c.read(c.body()), ProtocolException) << c.name;
    // The edges themselves pass.
    UC::UserWorldComponent edge;
    edge.subscribedAreaID = 3599;
    // 1199 is the last column accepted, next to the 1200 refused above, and 0 is the lowest row.
    edge.cityLocation = {1199, 0};
    EXPECT_NO_THROW(Read<UC::UserWorldComponent>(Bytes(edge)));
}

TEST(LoginCodec, EnumerationsOfTheRequestAreCheckedOnBothSides) {
    Model::LoginParameter parameter;
    parameter.market = static_cast<Model::ClientMarket>(4);
    // Passed in by the test so that it can still be inspected after the write has thrown.
    ProtoWriter writer;
    EXPECT_THROW(SkarvoSerializer::SerializeRecord(parameter, writer), ProtocolException);
    EXPECT_EQ(writer.ToVector().size(), 0u); // the top-level write leaves nothing behind
    EXPECT_THROW(Read<Model::LoginParameter>(Hex("08 06")), ProtocolException);
    // An explicit zero in fields 1 and 11 (key 58 is 11 * 8) is accepted and leaves the platform
    // at Invalid, while the 6 in field 1 above is refused.
    EXPECT_EQ(Read<Model::LoginParameter>(Hex("08 00 58 00"))->platform, Model::LoginPlatform::Invalid);
    EXPECT_THROW(Read<UC::UserAccountComponent>(Hex("18 04")), ProtocolException);
    // The key bytes 8f 02 are 15 + 2 * 128 = 271.
    EXPECT_THROW(Read<UC::UserBuffComponent>(Hex("0a 03 08 8f 02")), ProtocolException); // trait 271
}

TEST(LoginCodec, TheDistributorAnswerIsOneServerInfoAfterItsByteCount) {
    Model::ServerInfo info;
    info.HostName = "127.0.0.1";
    info.Port = 5055;
    info.ConquerorFlag = std::make_shared<Model::AllianceComponents::AllianceFlagComponent>();
    info.ConquerorFlag->shapeID = 3;
    const auto body = Bytes(info);
    ProtoWriter writer;
    // The count is a bare varint with no field key in front, so it has to be read with
    // ReadRawVarint and not as a field header.
    writer.WriteVarint(body.size());
    writer.WriteRaw(body.data(), body.size());
    const auto answer = writer.ToVector();
    ProtoReader reader(answer);
    const auto length = reader.ReadRawVarint();
    // Must hold before the next step, which counts `length` bytes back from the end of the answer
    // and would leave the vector if the count were too large.
    ASSERT_EQ(length, body.size());
    // Nothing follows the record, so the last `length` bytes are exactly its body.
    const auto read = Read<Model::ServerInfo>(std::vector<uint8_t>(answer.end() - length, answer.end()));
    EXPECT_EQ(read->HostName, "127.0.0.1");
    EXPECT_EQ(read->Port, 5055);
    ASSERT_TRUE(read->ConquerorFlag);
    EXPECT_EQ(read->ConquerorFlag->shapeID, 3);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
