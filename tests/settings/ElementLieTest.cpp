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

AIArtHandle Chemin(int n)
{
    return reinterpret_cast<AIArtHandle>(static_cast<uintptr_t>(n));
}

// A build as the construction makes it: from the head, each path takes the current record,
// a tail added when there is none after it, and the list cut after the last.
ElementLie* Construit(ElementLie* tete, int chemins)
{
    ElementLie* courant = tete;
    for (int chemin = 0; chemin < chemins; ++chemin) {
        if (SuivantOuNouveau(courant) == nullptr)
            return nullptr;
        courant->art = Chemin(chemin + 1);
        courant = courant->suivant;
    }
    CoupeApres(courant);
    return courant;
}

TEST(ElementLie, EachBuildTakesTheSameRecordsAgainAndGivesBackWhatItNoLongerNeeds)
{
    ElementLie* const tete = NouvelElementLie(); // a list starts as its tail
    ASSERT_NE(tete, nullptr);

    ElementLie* queue = Construit(tete, 3);
    const std::vector<ElementLie*> trois = Records(tete);
    ASSERT_EQ(trois.size(), 4u) << "one record a path and the tail";
    EXPECT_EQ(std::make_tuple(queue, queue->suivant, queue->art), std::make_tuple(trois.back(), nullptr, nullptr))
        << "the tail's art is not set";

    // A larger build keeps the records it had, in their places, and adds after them.
    Construit(tete, 5);
    const std::vector<ElementLie*> cinq = Records(tete);
    ASSERT_EQ(cinq.size(), 6u);
    EXPECT_EQ(std::vector<ElementLie*>(cinq.begin(), cinq.begin() + 4), trois);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cinq[static_cast<size_t>(i)]->art, Chemin(i + 1)) << i;

    // A smaller one ends at its own tail, its art unset, and frees the rest, in their order:
    // they are the next records handed out, blank.
    queue = Construit(tete, 1);
    EXPECT_EQ(Records(tete), (std::vector<ElementLie*>{cinq[0], cinq[1]}));
    EXPECT_EQ(std::make_tuple(queue->suivant, queue->art), std::make_tuple(nullptr, nullptr));
    for (size_t i = 2; i < cinq.size(); ++i) {
        ElementLie* const repris = NouvelElementLie();
        EXPECT_EQ(repris, cinq[i]) << "the freed records come back in their order";
        EXPECT_EQ(std::make_tuple(repris->suivant, repris->art), std::make_tuple(nullptr, nullptr)) << i;
    }

    // None at all: the list is its head alone, as it started.
    CoupeApres(tete);
    EXPECT_EQ(Records(tete), std::vector<ElementLie*>{tete});
    EXPECT_EQ(tete->art, nullptr);
}

} // namespace
