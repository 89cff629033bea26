/*
 * Checks the static rules that decide whether one skill category or troop group covers another,
 * and which categories count in battle. Each test walks a table of cases and prints the enum
 * values as numbers when one fails.
 */
#include "data/SkillExtension.h"

#include <gtest/gtest.h>

using namespace Tarnwick::Skarvo::Model;

TEST(SkillExtensionTest, CategoryContainment) {
    using C = SkillCategory;
    struct Case {
        C category;
        C contain;
        bool contains;
    };
    // Containment runs one way: All contains Battle, but Battle does not contain All. Invalid is
    // not contained by All, nor even by itself.
    for (const Case c :
         {Case{C::All, C::Battle, true}, Case{C::Battle, C::All, false}, Case{C::Battle, C::Battle, true},
          Case{C::Hunting, C::Council, false}, Case{C::All, C::Invalid, false},
          Case{C::Invalid, C::Invalid, false}, Case{C::All, C::All, true}}) {
        EXPECT_EQ(SkillExtension::Contains(c.category, c.contain), c.contains)
            << static_cast<int>(c.category) << " / " << static_cast<int>(c.contain);
    }
}

TEST(SkillExtensionTest, CategoriesInBattle) {
    using C = SkillCategory;
    struct Case {
        C category;
        bool outsidePvp;
        bool inPvp;
    };
    // Tactics passes in both modes, Hunting just outside PvP and Battle just inside it. All is
    // refused in both, so it is no wildcard here, unlike in Contains.
    for (const Case c :
         {Case{C::Hunting, true, false}, Case{C::Tactics, true, true}, Case{C::Battle, false, true},
          Case{C::Council, false, false}, Case{C::All, false, false}, Case{C::Invalid, false, false}}) {
        EXPECT_EQ(SkillExtension::AvailableOnBattle(c.category, false), c.outsidePvp)
            << static_cast<int>(c.category);
        EXPECT_EQ(SkillExtension::AvailableOnBattle(c.category, true), c.inPvp)
            << static_cast<int>(c.category);
    }
}

TEST(SkillExtensionTest, BaseTroopsMatchTroopCategoriesByName) {
    using B = SkillBaseTroop;
    using T = TroopCategory;
    struct Case {
        B base;
        T troop;
        bool covers;
    };
    // Golem and Dragon are tested both ways because equal numbers in the two enums need not mean
    // the same troop. The raw value 8 does not cover Monster, although B::Monster does.
    for (const Case c :
         {Case{B::Golem, T::Golem, true}, Case{B::Golem, T::Dragon, false}, Case{B::Dragon, T::Dragon, true},
          Case{B::Dragon, T::Golem, false}, Case{B::Infantry, T::Infantry, true},
          Case{B::Mages, T::Gunner, false}, Case{B::Monster, T::Monster, true}, Case{B::All, T::Mages, true},
          Case{static_cast<B>(8), T::Monster, false}}) {
        EXPECT_EQ(SkillExtension::Contains(c.base, c.troop), c.covers)
            << static_cast<int>(c.base) << " / " << static_cast<int>(c.troop);
    }
    EXPECT_EQ(static_cast<int>(T::Golem), 6); // the crossing this table guards
}
