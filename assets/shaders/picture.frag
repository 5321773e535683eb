// The board's top, dimmed so that white pieces are brighter than any square, and darker towards the far side.

VARYING vec2 spot;

void MAIN()
{
    FRAGCOLOR = vec4(texture(picture, vec2(spot.x, 1.0 - spot.y)).rgb * (0.9 - 0.11 * spot.y * spot.y), 1.0);
}
