#include "engine/store/Database.h"

#include <gtest/gtest.h>

namespace {

// A schema may hold any query at all, and only the budget of a statement ends one that would run without end.
TEST(Database, AStatementThatWouldNeverEndIsStoppedAsDamage) {
    const Database database("endless", Database::Access::Memory);
    database.Execute(
        "CREATE VIEW endless(n) AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
        "SELECT n FROM r ORDER BY n");
    for (const char* sql : {"SELECT n FROM endless", "SELECT count(*) FROM endless"}) {
        Database::Statement rows(database, sql);
        try {
            rows.Step();
            ADD_FAILURE() << sql << " came to an end";
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.isDamage) << error.what();
        }
    }
}

}  // namespace
