#pragma once
// The certificate database "Q500.rsd" as the award form uses it: the school's details that a
// certificate carries (one row, remembered between runs). Every statement the form runs on
// that file is written here; the form keeps its connection, transactions and messages.
#include <QString>
#include <optional>

#include "framework/Database.h"

class CertificateStore {
 public:
  explicit CertificateStore(fw::Database& db) : db_(db) {}

  struct SchoolDetails {
    QString school;
    QString teacher;
    QString principal;
  };
  // The remembered details; empty when the row is missing or cannot be read.
  std::optional<SchoolDetails> Details();
  // Replaces the remembered details. True when exactly the one row was changed; the caller
  // holds the transaction.
  bool SaveDetails(const SchoolDetails& details);

 private:
  fw::Database& db_;
};
