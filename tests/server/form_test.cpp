#include "server/form.h"
#include "server/refusal.h"

#include <gtest/gtest.h>

namespace zingaroo::server {
namespace {

TEST(Form, DecodesNamesAndValues) {
    const Form form("u=a+b%26%3d%C3%A9&&%70=x=y&empty&win=%2D20&r=5e-05&");
    EXPECT_EQ(form.text("u"), "a b&=\xC3\xA9");
    EXPECT_EQ(form.text("p"), "x=y");
    EXPECT_EQ(form.text("empty"), "");
    EXPECT_EQ(form.whole("win", -20, 0), -20);
    EXPECT_EQ(form.real("r", 0, 1), 0.00005);
}

TEST(Form, RefusesMalformedBodies) {
    const std::string cases[] = {
        "a=%", "a=%4", "a=%4g", "a=%-1", "a=%4&b=1", "a=1&%61=2", std::string(Form::maxSize + 1, 'a')};
    for (const std::string& body : cases)
        EXPECT_THROW(Form{body}, Refusal) << body;
}

TEST(Form, RefusesWhatIsNotANumberInRange) {
    for (const char* body : {"", "n=", "n=+1", "n=1x", "n=1%00", "n=0x1", "n=11", "n=-11", "n=nan", "n=inf", "n=1e999",
                             "n=18446744073709551617"}) {
        EXPECT_THROW(Form(body).whole("n", -10, 10), Refusal) << body;
        EXPECT_THROW(Form(body).real("n", -10, 10), Refusal) << body;
    }
    EXPECT_THROW(Form("n=1.5").whole("n", -10, 10), Refusal);
}

} // namespace
} // namespace zingaroo::server
