#include "runtime/Translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace cuesmith {
namespace {

// What gettext is left to read of LANGUAGE: language names only, up to English, which stays so that
// gettext answers in English rather than in the locale's language.
TEST(UseCatalogues, KeepsTheLanguagesUpToEnglish)
{
    const struct {
        std::string given;
        std::string kept;
    } cases[] = {
        {"cs", "cs"},
        {"pl:cs", "pl:cs"},
        {"en:cs", "en"},
        {"en_GB.UTF-8:pl", "en"},
        {"cs:en_US:pl", "cs:en"},
        {"../../tmp/cs:de", "de"},
        {"xx:pl@latin", "xx:pl@latin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        ::setenv("LANGUAGE", c.given.c_str(), 1);
        UseCatalogues("/nonexistent");
        ASSERT_NE(std::getenv("LANGUAGE"), nullptr);
        EXPECT_EQ(std::getenv("LANGUAGE"), c.kept);
    }
}

}  // namespace
}  // namespace cuesmith
