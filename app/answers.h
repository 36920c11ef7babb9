#pragma once
// The commands' answers, each from the engines and queries the matching window uses.

#include "app/answer_command.h"

namespace quorlith {

AnswerOutcome AnswerSun(const AnswerRequest& request);
AnswerOutcome AnswerMoon(const AnswerRequest& request);
AnswerOutcome AnswerTime(const AnswerRequest& request);
AnswerOutcome AnswerDistance(const AnswerRequest& request);
AnswerOutcome AnswerConvert(const AnswerRequest& request);
AnswerOutcome AnswerUnits(const AnswerRequest& request);
AnswerOutcome AnswerDial(const AnswerRequest& request);
AnswerOutcome AnswerCities(const AnswerRequest& request);

}  // namespace quorlith
