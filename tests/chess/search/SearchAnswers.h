#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

/// What a plain search, without any of the engine's short cuts, gives for a position.
struct SearchAnswer
{
    std::string Fen;
    int Evaluation = 0;
    int Depth = 0;
    std::string Move;
    int Score = 0;
    std::uint64_t Nodes = 0;
};

/// Reads one of the tables beside this header.
inline std::vector<SearchAnswer> ReadSearchAnswers(const std::string& fileName)
{
    std::ifstream file(TAVRIN_SOURCE_DIR "/tests/chess/search/" + fileName);
    std::vector<SearchAnswer> answers;
    for (SearchAnswer row; file >> std::ws && !file.eof();) {
        if (file.peek() == '#')
            std::getline(file, row.Fen);
        else if (std::getline(file, row.Fen, '\t') >> row.Evaluation >> row.Depth >> row.Move >> row.Score >> row.Nodes)
            answers.push_back(row);
    }
    return answers;
}
