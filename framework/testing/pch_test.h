#pragma once
// Precompiled for test files: what the programs' files use, GoogleTest, and the file helpers
// that most tests use to set up and inspect a programs' folder.
#include "../pch.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
