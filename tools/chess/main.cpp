#include "chess/ChessRequests.h"

#include <iostream>

int main()
{
    ChessRequests().Serve(std::cin, std::cout);
}
