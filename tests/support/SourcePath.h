#pragma once

#include <QString>

/// The absolute path of a file of the repository, such as a test's fixture.
QString SourcePath(const QString& relativePath);
