// The certificate database's store: the school's details that a certificate carries.
#include "tests/launcher/NumbrookTest.h"
#include "numbrook/awards/CertificateStore.h"

namespace {

// Each test gets its own open connection to Q500.rsd. A CertificateStore is made on the spot
// around that connection and keeps nothing a test relies on between calls.
class CertificateStoreTest : public NumbrookTest {
 protected:
  void SetUp() override {
    NumbrookTest::SetUp();
    db_ = std::make_unique<fw::Database>(File("Q500.rsd"));
    ASSERT_TRUE(db_->Connect());
  }
  void TearDown() override {
    // The connection is let go before the base tear-down, the reverse of the order in SetUp.
    db_.reset();
    NumbrookTest::TearDown();
  }
  std::unique_ptr<fw::Database> db_;
};

TEST_F(CertificateStoreTest, ReadsTheBuiltDetails) {
  const auto d = CertificateStore(*db_).Details();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->school, "Your School");
  EXPECT_EQ(d->teacher, "Your Teacher");
  EXPECT_EQ(d->principal, "Your Principal");
}

TEST_F(CertificateStoreTest, SavesTheDetailsAsTypedAndReadsThemBack) {
  // An apostrophe and double quotes would break SQL pasted together from text, and the empty
  // principal must come back empty.
  const CertificateStore::SchoolDetails typed{"O'Neil Elementary", "Mrs. \"B\"", ""};
  // The caller opens and commits the transaction around the save.
  ASSERT_TRUE(db_->Begin());
  EXPECT_TRUE(CertificateStore(*db_).SaveDetails(typed));
  ASSERT_TRUE(db_->Commit());
  const auto d = CertificateStore(*db_).Details();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->school, typed.school);
  EXPECT_EQ(d->teacher, typed.teacher);
  EXPECT_EQ(d->principal, typed.principal);
  EXPECT_EQ(QueryValue(File("Q500.rsd"), "SELECT COUNT(*) FROM Talvesh").toInt(), 1);
}

TEST_F(CertificateStoreTest, WithoutTheDetailsRowThereIsNothingToReadOrSave) {
  ASSERT_TRUE(ExecSql(File("Q500.rsd"), "DELETE FROM Talvesh"));
  // A missing row gives no details at all, not a set of empty ones.
  EXPECT_FALSE(CertificateStore(*db_).Details());
  EXPECT_FALSE(CertificateStore(*db_).SaveDetails({"A", "B", "C"}));
  EXPECT_EQ(QueryValue(File("Q500.rsd"), "SELECT COUNT(*) FROM Talvesh").toInt(), 0)
      << "a save never adds a row";
}

}  // namespace
