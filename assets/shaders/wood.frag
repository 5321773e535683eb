// Adds the highlight, which is smaller than a facet.

VARYING vec4 shade;

void MAIN()
{
    float highlight = max(shade.a - 0.8, 0.0) * 5.0;
    FRAGCOLOR = vec4(shade.rgb + gloss * highlight * highlight * highlight * (1.0 - shade.rgb), 1.0);
}
