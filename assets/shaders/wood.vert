VARYING float openness;

void MAIN()
{
    // Little light gets down to where a piece meets the board.
    openness = UV0.x * mix(0.55, 1.0, min(VERTEX.y / 0.07, 1.0));
}
