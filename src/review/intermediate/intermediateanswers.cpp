// The check and correct-answer list of the Intermediate practices.

#include "review/answerfamilies.h"
#include "review/frmcheckanswer.h"

namespace quenzo {

const AnswerFamily kIntermediateAnswers{Level::Intermediate, kCategories, 15};

void frmcheckanswer::CheckAnswer3()
{
    markAnswers(kIntermediateAnswers);
}

void frmcheckanswer::ShowAnswer3()
{
    listCorrectAnswers(kIntermediateAnswers);
}

} // namespace quenzo
