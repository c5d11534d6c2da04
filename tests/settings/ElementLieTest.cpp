#include "ElementLie.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

std::vector<ElementLie*> Records(ElementLie* tete)
{
    std::vector<ElementLie*> records;
    for (; tete != nullptr; tete = tete->suivant)
        records.push_back(tete);
    return records;
}

// A list cut after one of its records ends there, its tail's art unset; the records after it
// go back whole and in their order, and are the next ones handed out, blank. (How a build takes
// a list's records again is the construction's test.)
TEST(ElementLie, ACutListGivesBackTheRestInItsOrder)
{
    std::vector<ElementLie*> records{NouvelElementLie()}; // a list starts as its tail
    ASSERT_NE(records.front(), nullptr);
    for (uintptr_t chemin = 1; chemin < 6; ++chemin) {
        ASSERT_NE(SuivantOuNouveau(records.back()), nullptr);
        records.back()->art = reinterpret_cast<AIArtHandle>(chemin);
        records.push_back(records.back()->suivant);
    }
    ElementLie* const tete = records.front();
    ASSERT_EQ(Records(tete), records);

    CoupeApres(records[1]);
    EXPECT_EQ(Records(tete), (std::vector<ElementLie*>{records[0], records[1]}));
    EXPECT_EQ(records[1]->art, nullptr) << "the tail's art is not set";
    for (size_t i = 2; i < records.size(); ++i) {
        ElementLie* const repris = NouvelElementLie();
        EXPECT_EQ(repris, records[i]) << "the freed records come back in their order";
        EXPECT_EQ(std::make_tuple(repris->suivant, repris->art), std::make_tuple(nullptr, nullptr)) << i;
    }

    // Cut at its head, the list is its head alone, as it started.
    CoupeApres(tete);
    EXPECT_EQ(Records(tete), std::vector<ElementLie*>{tete});
    EXPECT_EQ(tete->art, nullptr);
}

} // namespace
