/*
 * Checks that a semicolon, a quote or a line break puts a field in quotes, while commas and outer
 * blanks do not.
 */
#include "core/CsvWriter.h"

#include "core/Error.h"
#include "support/Testing.h"

namespace korvane {

TEST(CsvWriter, QuotesOnlyFieldsThatWouldShiftTheColumns)
{
    CsvWriter csv;
    csv.AddLine({"17", "A, B", QString(), " C "});
    csv.AddLine({"a;b", "Gasthof \"Post\"", "x\ny"});
    EXPECT_EQ(csv.Text(), "17;A, B;; C \r\n\"a;b\";\"Gasthof \"\"Post\"\"\";\"x\ny\"\r\n");
    EXPECT_THROW(csv.Save("/no/such/folder/export.csv"), Error);
}

} // namespace korvane
