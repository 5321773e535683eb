/*
 * Joins a repository path to the source folder compiled in as a literal.
 */
#include "support/SourcePath.h"

QString SourcePath(const QString& relativePath)
{
    return TAVRIN_SOURCE_DIR "/" + relativePath;
}
