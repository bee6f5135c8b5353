#pragma once

#include "runtime/data/value.h"
#include "runtime/device/http.h"
#include "server/endpoints.h"
#include "tests/survival/dice.h"

namespace zingaroo::survival {

/// A value that no reader expects: of the wrong type, at or beyond a limit, or a text that is hard to lay out.
Value oddValue(Dice& dice);

/// The stand-in server's endpoints without a network, behind a line that loses and garbles.
class FaultyServer final : public Http {
public:
    FaultyServer(Dice& dice, std::function<server::Seconds()> clock);

    void post(const std::string& url, const Form& form, Completion done) override;

    int faultPercent = 0;
    /// How many replies were spoiled so far.
    int faults = 0;

private:
    std::string answer(const std::string& url, const Form& form);
    HttpResult answerBadly(const std::string& url, const Form& form);
    std::string garble(const std::string& reply);

    Dice& dice_;
    server::Database database_{":memory:"};
    server::Endpoints endpoints_;
};

} // namespace zingaroo::survival
