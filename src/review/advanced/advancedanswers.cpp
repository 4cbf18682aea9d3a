// The check and correct-answer list of the Advanced practices.

#include "review/answerfamilies.h"
#include "review/frmcheckanswer.h"

namespace quenzo {

const AnswerFamily kAdvancedAnswers{Level::Advanced, kCategories, 20};

void frmcheckanswer::CheckAnswer4()
{
    markAnswers(kAdvancedAnswers);
}

void frmcheckanswer::ShowAnswer4()
{
    listCorrectAnswers(kAdvancedAnswers);
}

} // namespace quenzo
