#include "levels/LevelContainer.h"

#include "data/files/File.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

/// An element that holds a text: its name, and the name of the element around it unless that is the root.
struct TextElement
{
    QString Group;
    QString Name;
    QString* Text;
};

/// In the order of the file.
std::vector<TextElement> TextElements(Level& level)
{
    return {{"Stars", "Star1", &level.Stars.Star1},
            {"Stars", "Star2", &level.Stars.Star2},
            {"Stars", "Star3", &level.Stars.Star3},
            {"FEN", "StartPosition", &level.FEN.StartPosition},
            {"MathInfo", "Players", &level.MathInfo.Players},
            {"MathInfo", "Title", &level.MathInfo.Title},
            {"MathInfo", "Description", &level.MathInfo.Description},
            {"", "Boost", &level.Boost},
            {"", "PlayerMove", &level.PlayerMove},
            {"", "TimeType", &level.TimeType},
            {"", "TimeToStep", &level.TimeToStep},
            {"", "TimeToGame", &level.TimeToGame},
            {"", "LevelType", &level.LevelType},
            {"", "TimeToStrength", &level.TimeToStrength},
            {"", "PieceColor", &level.PieceColor},
            {"", "WaitMove", &level.WaitMove}};
}

void ReadChildren(QXmlStreamReader& reader, const QString& group, Level& level)
{
    const std::vector<TextElement> elements = TextElements(level);
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        const auto text = std::ranges::find_if(
            elements, [&](const TextElement& element) { return element.Group == group && element.Name == name; });

        if (text != elements.end())
            *text->Text = reader.readElementText();
        else if (group.isEmpty() && std::ranges::count(elements, name, &TextElement::Group) > 0)
            ReadChildren(reader, name, level);
        else if (group.isEmpty() && name == "Lock")
            level.Lock = QStringList{"true", "1"}.contains(reader.readElementText().trimmed());
        else
            reader.skipCurrentElement();
    }
}

Level WithLock(Level level, bool isLock)
{
    level.Lock = isLock;
    return level;
}

} // namespace

QString Level::ToXml() const
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writer.writeStartElement("Level");
    writer.writeNamespace("http://www.w3.org/2001/XMLSchema-instance", "xsi");
    writer.writeNamespace("http://www.w3.org/2001/XMLSchema", "xsd");

    Level level = *this;
    QString openGroup;
    for (const TextElement& element : TextElements(level)) {
        if (element.Group != openGroup && !openGroup.isEmpty())
            writer.writeEndElement();
        if (element.Group != openGroup && !element.Group.isEmpty())
            writer.writeStartElement(element.Group);
        openGroup = element.Group;
        writer.writeTextElement(element.Name, *element.Text);
    }
    writer.writeTextElement("Lock", Lock ? "true" : "false");
    writer.writeEndDocument();
    return QString::fromUtf8(xml).trimmed();
}

std::optional<Level> Level::FromXml(const QString& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"Level")
        return std::nullopt;
    Level level;
    ReadChildren(reader, "", level);
    return reader.hasError() ? std::nullopt : std::optional(level);
}

LevelContainer::LevelContainer(const QString& playerMove, const QString& fen, const QString& timeType,
                               const QString& levelType, const QString& pieceColor, const QString& description,
                               bool isLock)
    : Level{.Stars = {"0", "0", "0"},
            .FEN = {fen},
            .MathInfo = {"Player vs A.I.", "Collections of chess problems", description},
            .PlayerMove = playerMove,
            .TimeType = timeType,
            .TimeToStep = "30",
            .TimeToGame = "3600",
            .LevelType = levelType,
            .TimeToStrength = "3",
            .PieceColor = pieceColor,
            .WaitMove = "1",
            .Lock = isLock}
{}

LevelContainer::LevelContainer(const LevelContainer& level, const QString& fileName, bool isLock)
    : LevelContainer(WithLock(level.Level, isLock))
{
    Save(fileName);
}

LevelContainer::LevelContainer(const ::Level& level)
    : LevelContainer(level.PlayerMove, level.FEN.StartPosition, level.TimeType, level.LevelType, level.PieceColor, "",
                     level.Lock)
{
    GenerateXML();
    qInfo("%s", qUtf8Printable(XML));
}

void LevelContainer::GenerateXML()
{
    XML = Level.ToXml();
}

void LevelContainer::Save(const QString& fileName)
{
    File::WriteAllText(fileName, XML + '\n');
    IsSave = true;
}
