// The checks and correct-answer lists of the Novice practices.

#include "review/answerfamilies.h"
#include "review/frmcheckanswer.h"

#include <array>

namespace quenzo {

namespace {

// These Novice categories go to CheckAnswer and ShowAnswer. The categories in kListCategories go
// to CheckAnswer2 and ShowAnswer2.
constexpr std::array<Category, 3> kCharacterCategories{Category::Letters, Category::Numbers,
                                                       Category::Alphanumeric};
constexpr std::array<Category, 6> kListCategories{Category::USCities,    Category::USStates,
                                                  Category::WorldCities, Category::Countries,
                                                  Category::Telephone,   Category::People};

} // namespace

// Both Novice families have 10 answer positions. A test identifier counts for a family only when
// its category is in that family's list.
const AnswerFamily kNoviceCharacterAnswers{Level::Novice, kCharacterCategories, 10};
const AnswerFamily kNoviceListAnswers{Level::Novice, kListCategories, 10};

// Each check and each list only passes its family, so the four methods differ solely in which
// practices they accept and how many positions they use.
void frmcheckanswer::CheckAnswer()
{
    markAnswers(kNoviceCharacterAnswers);
}

void frmcheckanswer::CheckAnswer2()
{
    markAnswers(kNoviceListAnswers);
}

void frmcheckanswer::ShowAnswer()
{
    listCorrectAnswers(kNoviceCharacterAnswers);
}

void frmcheckanswer::ShowAnswer2()
{
    listCorrectAnswers(kNoviceListAnswers);
}

} // namespace quenzo
